// The unit formatter: turns internal values (centimetres, square and cubic centimetres,
// degrees) into the text of fields, labels and tables in the unit the user chose, and
// turns what the user types back into internal values. A plain value type, copied freely.
#ifndef FORMATTER_H
#define FORMATTER_H

#include "core/globaliunit.h"

#include <QChar>
#include <QString>

class QLineEdit;
class QTableWidgetItem;

// Display units per internal unit, for lengths (from cm), areas (from cm2) and volumes
// (from cm3).
constexpr qreal kcm2mm = 10;
constexpr qreal kcm2cm = 1;
constexpr qreal kcm2m = 0.01;
constexpr qreal kcm2km = 0.00001;
constexpr qreal kcm2inch = 0.39370079;
constexpr qreal kcm2feet = 0.0328084;
constexpr qreal kcmq2mmq = 100;
constexpr qreal kcmq2cmq = 1;
constexpr qreal kcmq2mq = 0.0001;
constexpr qreal kcmq2kmq = 1e-10;
constexpr qreal kcmq2inchq = 0.155000312046624;
constexpr qreal kcmq2feetq = kcm2feet * kcm2feet;
constexpr qreal kcmc2mmc = 1000;
constexpr qreal kcmc2cmc = 1;
constexpr qreal kcmc2mc = 0.000001;
constexpr qreal kcmc2kmc = 1e-15;
constexpr qreal kcmc2inchc = 0.061023745303002;
constexpr qreal kcmc2feetc = kcm2feet * kcm2feet * kcm2feet;
// Gon per degree.
constexpr qreal ksessad2cent = 200.0 / 180.0;

// Decimals of the window's unit formatters until the unit settings are read.
constexpr int kDecimaliAngoli = 4;
constexpr int kDecimaliLunghezze = 1;
constexpr int kDecimaliAreeVolumi = 2;
constexpr int kDecimaliCoefficienti = 3;

class MyFormatter
{
public:
    // Stored by the unit settings file and used as combo-box indexes: keep the values.
    // A fixed underlying type: a settings file may hold a value outside the list, which
    // is kept and shown as it is.
    enum UnitOfMeasure : int {
        KUMutente = 0, // the user's own unit: the owner sets the factor
        kmillimetri = 1,
        kcentimetri = 2,
        kmetri = 3,
        kchilometri = 4,
        kpollici = 5,
        kpiedi = 6,    // decimal feet
        kpiediFraz = 7 // feet and fractional inches
    };
    enum UnitOfAngles : int { ksessadecimali = 0, kcentesimali = 1 };

    // Centimetres with 2 decimals, no width, no range; the decimal separator of output
    // is the system locale's, read here once.
    MyFormatter();

    // Each stores the unit and takes the factor of that unit for its kind of quantity;
    // the user's unit, feet with fractions and unknown values keep the factor.
    void setUnitaDiMisura(UnitOfMeasure unita);
    void setUnitaDiMisuraArea(UnitOfMeasure unita);
    void setUnitaDiMisuraVolume(UnitOfMeasure unita);
    // Degrees or gon; the unit of measure stays as it is.
    void setUnitaAngoli(UnitOfAngles unita);

    qreal fattoreConversione() const { return mfattoreConversione; }
    void setFattoreConversione(qreal fattore) { mfattoreConversione = fattore; }
    // Digits after the point; with feet and fractions, the index of the denominator.
    int numeroDecimali() const { return mnumeroDecimali; }
    void setNumeroDecimali(int decimali) { mnumeroDecimali = decimali; }
    // Minimum width of the texts, filled with blanks on the left; 0 fills nothing.
    void setCampo(int campo) { mcampo = campo; }
    // The range of the one-argument lineEditToReal. Maximum first.
    void setRealRange(qreal max, qreal min);
    UnitOfMeasure unitaDiMisura() const { return munitOfMeasure; }
    UnitOfAngles unitaMisuraAngoli() const { return munitOfAngles; }
    // The separator formatReal writes in place of the point.
    QChar separatoreDecimaleUscita() const { return separatoreDecimale; }
    void setSeparatoreDecimaleUscita(QChar separatore) { separatoreDecimale = separatore; }

    // ---- Output ------------------------------------------------------------------------
    QString formatReal(qreal d) const;
    // With the given width and decimals (feet and fractions keep their own denominator).
    QString formatReal(qreal d, int campo, int numeroDecimali) const;
    QString formatInt(int i) const;
    // A length in centimetres as feet and fractional inches, e.g. 3' 3 1/4".
    QString CmToPolliciFraz(qreal valCm, int campo) const;
    QString unitaDiMisuraStr() const;
    QString unitaDiMisuraStrArea() const;
    QString unitaDiMisuraStrVolume() const;

    // ---- Input: true when the text gave a value, returned through the last argument ---
    // Arithmetic in the current unit (a comma reads as a point), or feet and inches. A
    // wrong feet notation is told to the user unless `avvisa` is clear (a text still
    // being typed).
    bool stringToReal(const QString& st, qreal& result, bool avvisa = true) const;
    bool stringToInt(const QString& st, int& result) const;
    // Feet and inches to centimetres; a notation error is shown when okMsg is set.
    bool PolliciFrazToCm(const QString& polliciStr, qreal& valCm, bool okMsg) const;
    // The entries of fields and table cells: parse, check min..max (internal units,
    // inclusive) and tell the user what is wrong. A field also gets the focus back with
    // its text selected.
    bool lineEditToReal(QLineEdit* le, qreal min, qreal max, qreal& result) const;
    bool lineEditToReal(QTableWidgetItem* le, qreal min, qreal max, qreal& result) const;
    // Checked against the formatter's own range; a text that does not parse is refused
    // without a box of its own.
    bool lineEditToReal(QLineEdit* le, qreal& result) const;
    bool lineEditToInt(QLineEdit* le, int min, int max, int& result) const;
    bool lineEditToInt(QTableWidgetItem* le, int min, int max, int& result) const;

private:
    // What a range check found, and the box that tells the user.
    enum class EsitoVerifica { Valido, NonNumero, TroppoGrande, TroppoPiccolo };
    EsitoVerifica verificaReale(const QString& testo, qreal min, qreal max, qreal& result) const;
    void mostraErroreReale(EsitoVerifica esito, qreal min, qreal max) const;
    EsitoVerifica verificaIntero(const QString& testo, int min, int max, int& result) const;
    void mostraErroreIntero(EsitoVerifica esito, const QString& testoMin,
                            const QString& testoMax) const;

    qreal mfattoreConversione = 1.0;
    int mnumeroDecimali = 2;
    int mcampo = 0;
    qreal mmaxReal = _MAX_REAL_;
    qreal mminReal = -_MAX_REAL_;
    UnitOfMeasure munitOfMeasure = kcentimetri;
    UnitOfAngles munitOfAngles = ksessadecimali;
    QChar separatoreDecimale;
};

#endif // FORMATTER_H
