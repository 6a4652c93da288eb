/*
 * Installs Qt's Japanese base translation into the running application.
 */
#include "ui/common/QtHonyaku.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool QtHonyaku::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The translator's object name marks it as installed, so a second call adds nothing. A failed
    // load deletes it, which lets a later call try again.
    if (app->findChild<QTranslator*>(QStringLiteral("QtHonyaku"), Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("QtHonyaku"));
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
