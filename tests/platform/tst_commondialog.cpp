// The file-open dialog: the filter text as Qt name filters, the properties
// kept between uses, and the real dialog driven as a user would.
#include "platform/commondialog.h"
#include "platform/messagebox.h"

#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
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

// The names that the dialog lists in its folder, sorted, once it has read at
// least `atLeast` of them (the folder is read in the background).
QStringList listedFiles(QFileDialog *dialog, int atLeast)
{
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    QStringList names;
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names.append(view->model()->index(r, 0, root).data().toString());
    } while (names.size() < atLeast && clock.elapsed() < 3000);
    // Let a late entry show that it should not be there.
    QTest::qWait(100);
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
        names.append(view->model()->index(r, 0, root).data().toString());
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Turns the separators round on a copy and adds no drive letter: "/tmp/a/plan.dwg" becomes
// "\tmp\a\plan.dwg".
QString windowsStyle(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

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

    void cleanup()
    {
        CommonDialog::setScript({});
        msgbox::setHandler({});
    }

    void theFilterTextGivesDescriptionsAsTheyStandAndTheirPatterns_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QList<QStringList>>("patterns");
        using P = QList<QStringList>;
        QTest::newRow("patterns shown in the description")
            << QStringLiteral("Textes (*.DWG)|*.dwg|Tous (*.*)|*.*")
            << QStringList{QStringLiteral("Textes (*.DWG)"), QStringLiteral("Tous (*.*)")}
            << P{{QStringLiteral("*.dwg")}, {QStringLiteral("*")}};
        QTest::newRow("description without patterns")
            << QStringLiteral("Programmes|*.exe") << QStringList{QStringLiteral("Programmes")}
            << P{{QStringLiteral("*.exe")}};
        QTest::newRow("several patterns")
            << QStringLiteral("Images (*.bmp;*.jpg)|*.bmp;*.jpg|Bitmaps|*.bmp; *.dib")
            << QStringList{QStringLiteral("Images (*.bmp;*.jpg)"), QStringLiteral("Bitmaps")}
            << P{{QStringLiteral("*.bmp"), QStringLiteral("*.jpg")},
                 {QStringLiteral("*.bmp"), QStringLiteral("*.dib")}};
        QTest::newRow("description naming other patterns")
            << QStringLiteral("Dessins (*.dwg)|*.dxf") << QStringList{QStringLiteral("Dessins (*.dwg)")}
            << P{{QStringLiteral("*.dxf")}};
        QTest::newRow("empty description shows the pattern")
            << QStringLiteral("|*.txt") << QStringList{QStringLiteral("*.txt")}
            << P{{QStringLiteral("*.txt")}};
        QTest::newRow("description without its pattern is dropped")
            << QStringLiteral("Textes (*.TXT)|*.txt|Tous") << QStringList{QStringLiteral("Textes (*.TXT)")}
            << P{{QStringLiteral("*.txt")}};
        QTest::newRow("no filter") << QString() << QStringList() << P{};
    }

    void theFilterTextGivesDescriptionsAsTheyStandAndTheirPatterns()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, descriptions);
        QFETCH(QList<QStringList>, patterns);
        CommonDialog d;
        d.Filter = filter;
        QStringList gotDescriptions;
        QList<QStringList> gotPatterns;
        for (const CommonDialog::NameFilter &f : d.filters()) {
            gotDescriptions.append(f.description);
            gotPatterns.append(f.patterns);
        }
        QCOMPARE(gotDescriptions, descriptions);
        QCOMPARE(gotPatterns, patterns);
    }

    // What the dialog lists under each filter: the kind in any letter case,
    // and every file for "*.*", names without an extension included.
    void eachFilterListsItsFilesInAnyLetterCase()
    {
        QTemporaryDir dir;
        for (const char *name : {"plan.dwg", "COUPE.DWG", "Vue.Dwg", "notes.txt", "LISEZMOI"})
            testsupport::writeFile(dir.filePath(QString::fromLatin1(name)), "x");
        CommonDialog d;
        d.Filter = QStringLiteral("Textes (*.DWG)|*.dwg|Tous (*.*)|*.*");
        d.InitDir = windowsStyle(dir.path());
        QStringList shown[2], offered;
        whenTheDialogOpens([&](QFileDialog *dialog) {
            const auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < types->count(); ++i)
                offered.append(types->itemText(i));
            for (int i = 0; i < 2; ++i) {
                dialog->selectNameFilter(dialog->nameFilters().at(i));
                shown[i] = listedFiles(dialog, 5);
            }
            dialog->reject();
        });
        QVERIFY(!d.ShowOpen());
        QCOMPARE(offered, (QStringList{QStringLiteral("Textes (*.DWG)"), QStringLiteral("Tous (*.*)")}));
        QCOMPARE(shown[0], (QStringList{QStringLiteral("COUPE.DWG"), QStringLiteral("plan.dwg"),
                                        QStringLiteral("Vue.Dwg")}));
        QCOMPARE(shown[1], (QStringList{QStringLiteral("COUPE.DWG"), QStringLiteral("LISEZMOI"),
                                        QStringLiteral("notes.txt"), QStringLiteral("plan.dwg"),
                                        QStringLiteral("Vue.Dwg")}));
    }

    // A name holding a double quote, which Qt reads as its several-files
    // syntax, comes back as it was chosen (the name box shows the chosen
    // name, typed or clicked in the list).
    void aNameHoldingADoubleQuoteComesBackAsChosen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes inside") << QStringLiteral("plan \"B\".dwg");
        QTest::newRow("quotes at the start") << QStringLiteral("\"plan\" coupe.dwg");
        QTest::newRow("one quote") << QStringLiteral("dalle 5\".dwg");
    }

    void aNameHoldingADoubleQuoteComesBackAsChosen()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        testsupport::writeFile(dir.filePath(name), "x");
        testsupport::writeFile(dir.filePath(QStringLiteral("plan.dwg")), "x");
        testsupport::writeFile(dir.filePath(QStringLiteral("B")), "x");
        CommonDialog d;
        d.Filter = QStringLiteral("Textes (*.DWG)|*.dwg|Tous (*.*)|*.*");
        d.Flags = 0x1000;  // the name must be an existing file
        d.InitDir = windowsStyle(dir.path());
        bool stayed = false;
        whenTheDialogOpens([&](QFileDialog *dialog) {
            listedFiles(dialog, 2);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            // Qt's "file not found" box, for names it read as others.
            QTimer::singleShot(1000, dialog, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->reject();
            });
            static_cast<QDialog *>(dialog)->accept();  // the Open button
            stayed = dialog->isVisible();
            if (stayed)
                dialog->reject();
        });
        QVERIFY(d.ShowOpen());
        QVERIFY(!stayed);
        QCOMPARE(d.FileName, dir.filePath(name));
    }

    // A name that the settings files cannot hold is refused with the reason,
    // and the dialog stays open for another choice; a name of the code page
    // comes back as chosen.
    void aNameOutsideTheCodePageIsRefusedAndTheDialogStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letter outside the code page") << QStringLiteral("plan \u0151.dwg") << true;
        QTest::newRow("and a double quote") << QStringLiteral("plan \"\u0151\".dwg") << true;
        QTest::newRow("line break") << QStringLiteral("plan\n2.dwg") << true;
        QTest::newRow("letters of the code page") << QStringLiteral("\u00c9t\u00e9 \u0153.dwg") << false;
    }

    void aNameOutsideTheCodePageIsRefusedAndTheDialogStays()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        testsupport::writeFile(dir.filePath(name), "x");
        testsupport::writeFile(dir.filePath(QStringLiteral("plan.dwg")), "x");
        QStringList messages;
        msgbox::setHandler([&](const msgbox::Request &r) {
            messages.append(r.title + QLatin1Char('|') + r.text);
            return msgbox::Answer::Ok;
        });
        CommonDialog d;
        d.DialogTitle = QStringLiteral("Choix du logo");
        d.Filter = QStringLiteral("Dessins (*.DWG)|*.dwg");
        d.InitDir = windowsStyle(dir.path());
        bool stayed = false;
        whenTheDialogOpens([&](QFileDialog *dialog) {
            listedFiles(dialog, 2);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            static_cast<QDialog *>(dialog)->accept();  // the Open button
            stayed = dialog->isVisible();
            if (stayed) {
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(QStringLiteral("plan.dwg"));
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        QVERIFY(d.ShowOpen());
        QCOMPARE(stayed, refused);
        QCOMPARE(d.FileName, dir.filePath(refused ? QStringLiteral("plan.dwg") : name));
        if (refused) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().startsWith(QStringLiteral("Choix du logo|Le nom \"")), qPrintable(messages.first()));
            QVERIFY(messages.first().contains(QStringLiteral("Choisissez un autre fichier")));
        } else {
            QVERIFY(messages.isEmpty());
        }
    }

    // A name in another letter case names the file as it is spelled. A
    // name typed the Windows way: a drive path comes back as typed (no
    // file is asked to exist), a path with backslashes is taken in the
    // dialog's folder, its names found without regard to case, and a folder
    // typed so opens in the dialog, which stays for the file's name.
    void aNameTypedIntoTheNameBoxNamesWhatItSays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");  // "@" stands for the folder of the test
        QTest::newRow("drive path") << QStringLiteral("C:\\Modeles\\Autre.dwt")
                                    << QStringLiteral("C:\\Modeles\\Autre.dwt");
        QTest::newRow("relative path") << QStringLiteral("Logos\\logo.dwg")
                                       << QStringLiteral("@/Logos/logo.dwg");
        QTest::newRow("other letter case") << QStringLiteral("LOGOS\\Logo.DWG")
                                           << QStringLiteral("@/Logos/logo.dwg");
        QTest::newRow("plain name in other letter case") << QStringLiteral("logos/LOGO.Dwg")
                                                         << QStringLiteral("@/Logos/logo.dwg");
        QTest::newRow("new file in a folder") << QStringLiteral("Logos\\neuf.dwg")
                                              << QStringLiteral("@/Logos/neuf.dwg");
        QTest::newRow("folder, then the name") << QStringLiteral("logos\\")
                                               << QStringLiteral("@/Logos/logo.dwg");
    }

    void aNameTypedIntoTheNameBoxNamesWhatItSays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Logos")));
        testsupport::writeFile(dir.filePath(QStringLiteral("Logos/logo.dwg")), "x");
        CommonDialog d;
        d.Filter = QStringLiteral("Dessins (*.DWG)|*.dwg|Tous (*.*)|*.*");
        d.InitDir = windowsStyle(dir.path());
        QString stayedIn;
        whenTheDialogOpens([&](QFileDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setText(typed);
            static_cast<QDialog *>(dialog)->accept();  // the Open button
            if (dialog->isVisible()) {
                stayedIn = dialog->directory().absolutePath();
                edit->setText(QStringLiteral("logo.dwg"));
                static_cast<QDialog *>(dialog)->accept();
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        QVERIFY(d.ShowOpen());
        QCOMPARE(d.FileName, QString(chosen).replace(QLatin1Char('@'), dir.path()));
        QCOMPARE(stayedIn, typed.endsWith(QLatin1Char('\\')) ? dir.filePath(QStringLiteral("Logos")) : QString());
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
        d.FilterIndex = 2;
        d.FileName = windowsStyle(m_dir.filePath(QStringLiteral("plan.dwg")));
        d.InitDir = QDir::tempPath();  // the file name's folder comes first
        QString title, filter, folder;
        QStringList selected;
        bool nonNative = false;
        whenTheDialogOpens([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            filter = dialog->selectedNameFilter();
            folder = dialog->directory().absolutePath();
            selected = dialog->selectedFiles();
            nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->selectNameFilter(dialog->nameFilters().at(2));
            // The name typed over the proposed one, once the folder is listed
            // (Qt reads it in the background, and selects the proposed file
            // when it has).
            listedFiles(dialog, 2);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("autre.txt"));
            static_cast<QDialog *>(dialog)->accept();  // the Open button
        });
        QVERIFY(d.ShowOpen());
        QCOMPARE(title, QStringLiteral("Choix du gabarit"));
        QCOMPARE(filter, QStringLiteral("Dessins (*.DWG)"));
        QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
        QCOMPARE(selected, QStringList{m_dir.filePath(QStringLiteral("plan.dwg"))});
        QVERIFY(nonNative);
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
