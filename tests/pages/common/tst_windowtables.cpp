// Every row of every window's tables names a control that the built window
// has: its controls' containers, captions, clicks, sketch, pickers, lists,
// path pickers and Tab order as the engine meets them while the window is
// built, loaded and each of its tabs chosen; and for a settings page every
// control that its settings, AutoLISP lines and field rules name. The
// engine skips a row naming no control, so a misspelt row would otherwise
// only be missing on screen or in the files.
#include "installation.h"

#include "app/program.h"
#include "pages/common/pageform.h"
#include "platform/tabdialog.h"
#include "shell/formbuilder.h"

#include <QtTest>

namespace {

// Reports each control that a settings page's data tables name and its
// window does not have.
void checkPageTables(const QWidget *window, const PageDefinition &page)
{
    const auto check = [window](const char *table, const char *name) {
        if (name && !findControl(window, QString::fromUtf8(name)))
            reportTableError(window, table, QString::fromUtf8(name));
    };
    for (const settings::SettingRow &row : page.file.settings) {
        check("settings", row.control);
        for (const settings::Choice &choice : row.choices)
            check("settings", choice.control);
    }
    for (const lisp::LineRow &row : page.file.lines)
        check("lines", row.control);
    for (const fieldrules::RuleBinding &rule : page.rules) {
        check("rules", rule.box);
        check("rules", rule.other);
    }
}

} // namespace

class WindowTablesTest : public QObject {
    Q_OBJECT

    QStringList m_reports;

private slots:
    void init()
    {
        m_reports.clear();
        setTableErrorHandler([this](const QString &report) { m_reports << report; });
    }

    void cleanup() { setTableErrorHandler(nullptr); }

    void everyRowNamesAControlOfItsWindow_data()
    {
        QTest::addColumn<QByteArray>("window");
        for (const WindowClass &w : app::program().windows)
            QTest::newRow(w.className) << QByteArray(w.className);
    }
    void everyRowNamesAControlOfItsWindow()
    {
        QFETCH(QByteArray, window);
        const PageDefinition *page = nullptr;
        for (const PageDefinition *p : app::pages()) {
            if (window == p->windowClass)
                page = p;
        }
        // Started as Main starts the program.
        testsupport::Installation inst(
            {window.constData(), page ? page->file.fileName : "none.lsp", page ? page->readSection : "none"},
            {.startUp = true});
        Form *form = inst.open();
        QVERIFY(form);
        // Each tab chosen in turn captions its controls.
        for (TabDialog *tabs : form->findChildren<TabDialog *>()) {
            for (int tab = 0; tab < tabs->tabCount(); ++tab)
                tabs->setTab(tab);
        }
        if (page) {
            lisp::render(form, page->file);
            checkPageTables(form, *page);
        }
        QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowTablesTest)
#include "tst_windowtables.moc"
