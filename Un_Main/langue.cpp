#include "Un_Main/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

char SeparateurDe(const QLocale& langue) {
    const QString point = langue.decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 0x80) return point.front().toLatin1();
    return '.';
}

char SeparateurDuSysteme() { return SeparateurDe(QLocale::system()); }

bool TraduitQtEnFrancais() {
    // Owned by the application, so that it lives as long as the texts it translates.
    auto* traductions = new QTranslator(QCoreApplication::instance());
    if (!traductions->load(QStringLiteral("qtbase_fr"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductions;
        return false;
    }
    return QCoreApplication::installTranslator(traductions);
}
