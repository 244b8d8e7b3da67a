#pragma once
// The main function of a window test: the program's application object instead of QTest's
// plain QApplication, so that tests see the errors, keys and clicks as the program does.
#include <QtTest>

#include "plateforme/application.h"

#define OCTETS_QTEST_MAIN(ClasseDeTest)                                  \
    QTEST_MAIN_WRAPPER(ClasseDeTest,                                     \
                       plateforme::TApplication application(argc, argv); \
                       application.Initialize();)
