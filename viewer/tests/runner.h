/*
 * Lets a test class enter itself in the runner's registry under its own name.
 */
#pragma once
#include <QObject>

#include <functional>

namespace nubilotest {
void registra(const char *nome, std::function<QObject *()> fabbrica);
}

/* The comma expression calls registra while statics are initialised, before main looks the class
   up. */
#define NUBILO_TEST(Classe)                                                                        \
    static const bool registrato_##Classe =                                                        \
        (nubilotest::registra(#Classe, []() -> QObject * { return new Classe; }), true);
#define NUBILO_TEST_GL(Classe) NUBILO_TEST(Classe)
