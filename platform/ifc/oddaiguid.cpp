/*
 * Packs 128-bit identifiers into text six bits at a time, and checks that a text has that form. A
 * new identifier starts as a random UUID whose bytes go through fromBytes. Packing and checking
 * share one alphabet, so isValidText accepts what fromBytes writes.
 */
#include "platform/ifc/oddaiguid.h"

#include <QRandomGenerator>
#include <QUuid>

#include <cstring>

namespace OdDAI {

namespace {

// A character's position is its six-bit value, so the order here is part of the format.
const char kAlfabetoGuid[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

int valoreCifraGuid(char c)
{
    // strchr also finds the closing zero, which would pass as value 64; hence the test of c.
    const char* found = c ? std::strchr(kAlfabetoGuid, c) : nullptr;
    return found ? int(found - kAlfabetoGuid) : -1;
}

} // namespace

CompressedGUID::CompressedGUID(const char* text)
    : m_text(text ? text : "")
{
}

CompressedGUID CompressedGUID::fromBytes(const std::array<std::uint8_t, 16>& bytes)
{
    // 128 bits as 2 + 21 × 6: the first character takes the top two bits, then every
    // group of three bytes gives four characters (the first byte stands alone).
    CompressedGUID guid;
    guid.m_text.resize(kLength);
    int out = 0;
    // Fills from the last character back, lowest six bits first: byte 255 in two characters gives
    // 63 ($), then 3, so "3$".
    auto scrivi = [&](std::uint32_t value, int characters) {
        for (int i = characters - 1; i >= 0; --i)
            guid.m_text[std::size_t(out + i)] = kAlfabetoGuid[value & 63u], value >>= 6;
        out += characters;
    };
    scrivi(bytes[0], 2);
    for (int i = 1; i < 16; i += 3)
        scrivi((std::uint32_t(bytes[std::size_t(i)]) << 16) | (std::uint32_t(bytes[std::size_t(i + 1)]) << 8)
                   | bytes[std::size_t(i + 2)],
               4);
    return guid;
}

CompressedGUID CompressedGUID::generate()
{
    // A version 4 UUID from the system's random source.
    const QUuid uuid = QUuid::createUuid();
    const QByteArray raw = uuid.toRfc4122();
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 16; ++i)
        bytes[std::size_t(i)] = std::uint8_t(raw[i]);
    return fromBytes(bytes);
}

bool CompressedGUID::isValidText(const char* text, std::size_t length)
{
    if (!text || length != std::size_t(kLength))
        return false;
    // 22 characters could hold 132 bits; a first value above 3 would exceed 128.
    const int first = valoreCifraGuid(text[0]);
    if (first < 0 || first > 3)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        if (valoreCifraGuid(text[i]) < 0)
            return false;
    }
    return true;
}

} // namespace OdDAI
