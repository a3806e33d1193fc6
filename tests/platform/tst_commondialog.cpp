// The file-open dialog: the filter text as Qt name filters, the properties
// kept between uses, and the real dialog driven as a user would.
#include "platform/commondialog.h"

#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Waits for the modal file dialog that the code under test opens, then lets
// `act` look at it and close it.
void whenTheDialogOpens(std::function<void(QFileDialog *)> act)
{
    // The timer lives on the heap because it has to outlast this function: the caller first arms
    // it, then calls ShowOpen, whose modal event loop delivers the ticks.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // `act` is copied into the lambda so that it survives the return of this function. What `act`
    // itself captured by reference must still exist when the dialog opens; the tests meet this
    // because their locals live until ShowOpen has returned. A modal widget of another type gives
    // null from the cast and is skipped until a later tick.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The timer is stopped before `act` runs, so an event loop inside `act` cannot start it a
        // second time. deleteLater is needed because this code runs inside the timer's own signal,
        // where a direct delete would destroy the sender.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// Turns the separators round on a copy and adds no drive letter: "/tmp/a/plan.dwg" becomes
// "\tmp\a\plan.dwg".
QString windowsStyle(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

// The tests share m_dir, filled once with one .dwg and one .txt file, so that a change of filter
// in the dialog can be paired with a file that matches it. They choose among these files and do
// not change them.
class CommonDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The dialog keeps its history in the user's settings; not the tester's.
        QStandardPaths::setTestModeEnabled(true);
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // runs without its folder.
        QVERIFY(m_dir.isValid());
        testsupport::writeFile(m_dir.filePath(QStringLiteral("plan.dwg")), "x");
        testsupport::writeFile(m_dir.filePath(QStringLiteral("autre.txt")), "x");
    }

    // The script is set on the class, not on one dialog object, and would carry over into the next
    // test. It also captures locals of its test by reference, so it must be gone once that test
    // has ended.
    void cleanup() { CommonDialog::setScript({}); }

    void theFilterTextBecomesQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        // The pattern part decides the spelling: "*.DWG" in the description becomes "*.dwg", and
        // "*.*" becomes Qt's "*", which also matches names without a dot.
        QTest::newRow("patterns shown in the description")
            << QStringLiteral("Textes (*.DWG)|*.dwg|Tous (*.*)|*.*")
            << QStringList{QStringLiteral("Textes (*.dwg)"), QStringLiteral("Tous (*)")};
        QTest::newRow("description without patterns")
            << QStringLiteral("Programmes|*.exe")
            << QStringList{QStringLiteral("Programmes (*.exe)")};
        // Windows separates patterns with semicolons, Qt with blanks. The blank after the
        // semicolon in "*.bmp; *.dib" must not give an extra, empty pattern.
        QTest::newRow("several patterns")
            << QStringLiteral("Images (*.bmp;*.jpg)|*.bmp;*.jpg|Bitmaps|*.bmp; *.dib")
            << QStringList{QStringLiteral("Images (*.bmp *.jpg)"), QStringLiteral("Bitmaps (*.bmp *.dib)")};
        QTest::newRow("description listing them with commas")
            << QStringLiteral("Images (*.bmp, *.jpg)|*.bmp;*.jpg")
            << QStringList{QStringLiteral("Images (*.bmp *.jpg)")};
        // "(*.dwg)" differs from the real pattern "*.dxf", so it counts as plain description text
        // and stays, with the real pattern added behind it.
        QTest::newRow("description naming other patterns")
            << QStringLiteral("Dessins (*.dwg)|*.dxf")
            << QStringList{QStringLiteral("Dessins (*.dwg) (*.dxf)")};
        QTest::newRow("empty description")
            << QStringLiteral("|*.txt") << QStringList{QStringLiteral("*.txt")};
        // Split at the bars this gives three pieces; the third, "Tous", has no pattern to pair
        // with.
        QTest::newRow("description without its pattern is dropped")
            << QStringLiteral("Textes (*.TXT)|*.txt|Tous")
            << QStringList{QStringLiteral("Textes (*.txt)")};
        QTest::newRow("no filter") << QString() << QStringList();
    }

    void theFilterTextBecomesQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        CommonDialog d;
        d.Filter = filter;
        QCOMPARE(d.nameFilters(), nameFilters);
    }

    void theScriptGetsTheDialogAndItsPropertiesStayForTheNextUse()
    {
        QStringList seenNames;
        // With a script set, ShowOpen hands the dialog object to it and returns its answer, so no
        // window opens and whenTheDialogOpens is not needed here.
        CommonDialog::setScript([&](CommonDialog &d) {
            seenNames.append(d.FileName);
            if (d.DialogTitle == QStringLiteral("Annuler"))
                return false;
            // The name is numbered by the calls seen so far: the first call has already appended
            // its entry, so it gives "choisi 1.dwg" and the second "choisi 2.dwg".
            d.FileName = QStringLiteral("C:\\choisi %1.dwg").arg(seenNames.size());
            return true;
        });
        CommonDialog d;
        d.DialogTitle = QStringLiteral("Choix");
        d.Filter = QStringLiteral("Textes (*.DWG)|*.dwg");
        QVERIFY(d.ShowOpen());
        QVERIFY(d.ShowOpen());  // the name of the previous use is proposed
        // This title makes the script return false before it touches FileName, which stands for a
        // user who cancels.
        d.DialogTitle = QStringLiteral("Annuler");
        QVERIFY(!d.ShowOpen());
        QCOMPARE(seenNames, (QStringList{QString(), QStringLiteral("C:\\choisi 1.dwg"),
                                         QStringLiteral("C:\\choisi 2.dwg")}));
        // The cancelled third use leaves the name of the second one in place. Filter keeps its
        // capitals too, so the converted name filters are not written back into it.
        QCOMPARE(d.FileName, QStringLiteral("C:\\choisi 2.dwg"));
        QCOMPARE(d.Filter, QStringLiteral("Textes (*.DWG)|*.dwg"));
    }

    void theDialogOpensOnTheFileNameWithTheChosenFilterAndReturnsTheChosenFile()
    {
        CommonDialog d;
        d.DialogTitle = QStringLiteral("Choix du gabarit");
        d.Filter = QStringLiteral("Textes (*.TXT)|*.txt|Dessins (*.DWG)|*.dwg|Tous (*.*)|*.*");
        // FilterIndex counts from 1, so 2 is the "Dessins" entry. Qt's list counts from 0: at(2)
        // in the lambda below is the third entry, "Tous", and comes back as FilterIndex 3.
        d.FilterIndex = 2;
        d.FileName = windowsStyle(m_dir.filePath(QStringLiteral("plan.dwg")));
        d.InitDir = QDir::tempPath();  // the file name's folder comes first
        QString title, filter, folder;
        QStringList selected;
        bool nonNative = false;
        // The lambda copies what it sees and the checks follow after ShowOpen. A failing QCOMPARE
        // inside it would return from the lambda alone and leave the modal dialog open.
        whenTheDialogOpens([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            filter = dialog->selectedNameFilter();
            folder = dialog->directory().absolutePath();
            selected = dialog->selectedFiles();
            nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->selectNameFilter(dialog->nameFilters().at(2));
            dialog->selectFile(QStringLiteral("autre.txt"));
            // accept is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual and still runs the file dialog's own accept, with its check of the
            // selected file.
            static_cast<QDialog *>(dialog)->accept();  // the Open button
        });
        QVERIFY(d.ShowOpen());
        QCOMPARE(title, QStringLiteral("Choix du gabarit"));
        QCOMPARE(filter, QStringLiteral("Dessins (*.dwg)"));
        QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
        QCOMPARE(selected, QStringList{m_dir.filePath(QStringLiteral("plan.dwg"))});
        QVERIFY(nonNative);
        // The name went in with backslashes but comes back as a full host path with forward
        // slashes, although a bare name was selected.
        QCOMPARE(d.FileName, m_dir.filePath(QStringLiteral("autre.txt")));
        QCOMPARE(d.FilterIndex, 3);
    }

    void aNameWithoutFolderIsProposedInTheInitialFolder()
    {
        CommonDialog d;
        d.Filter = QStringLiteral("Dessins (*.DWG)|*.dwg");
        d.FileName = QStringLiteral("plan.dwg");
        // The file name has no folder of its own, so InitDir decides where the dialog opens, after
        // its backslashes have been mapped to the host.
        d.InitDir = windowsStyle(m_dir.path());
        QString folder;
        whenTheDialogOpens([&](QFileDialog *dialog) {
            folder = dialog->directory().absolutePath();
            // Nothing is selected here before accepting. The full path checked below therefore
            // shows that the dialog had already proposed "plan.dwg" in that folder.
            static_cast<QDialog *>(dialog)->accept();  // the Open button
        });
        QVERIFY(d.ShowOpen());
        QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
        QCOMPARE(d.FileName, m_dir.filePath(QStringLiteral("plan.dwg")));
    }

    void cancelKeepsTheFileNameAndReturnsFalse()
    {
        CommonDialog d;
        d.Filter = QStringLiteral("Textes (*.TXT)|*.txt");
        d.FilterIndex = 1;
        d.FileName = QStringLiteral("C:\\Quorva\\gabarit.txt");
        whenTheDialogOpens([](QFileDialog *dialog) {
            // Another file is selected before the cancel, so the unchanged FileName shows that the
            // choice was dropped and not merely that none was made.
            dialog->selectFile(QStringLiteral("autre.txt"));
            dialog->reject();
        });
        QVERIFY(!d.ShowOpen());
        QCOMPARE(d.FileName, QStringLiteral("C:\\Quorva\\gabarit.txt"));
        QCOMPARE(d.FilterIndex, 1);
    }
};

// The dialogs are widgets and need the QApplication that QTEST_MAIN creates. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CommonDialogTest)
#include "tst_commondialog.moc"
