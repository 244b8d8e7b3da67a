#pragma once
// The main function of every window test: the program's application object instead of QTest's
// plain QApplication, so that tests see the errors, keys and clicks as the program does.
#include <QtTest>

#include "plateforme/application.h"

// The application object as the program entry makes it, in a main(argc, argv).
#define OCTETS_APPLICATION_D_ESSAI                         \
    plateforme::TApplication application(argc, argv); \
    application.Initialize()

// Statements given after the class run first, before the application exists: what Qt reads
// once at start, such as the regional settings, is set there.
#define OCTETS_QTEST_MAIN(ClasseDeTest, ...) \
    QTEST_MAIN_WRAPPER(ClasseDeTest, __VA_ARGS__; OCTETS_APPLICATION_D_ESSAI;)
