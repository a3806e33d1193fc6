/*
 * Drives the program's windows from a test as a user would, and turns files and controls into
 * plain values that a test can compare. The input helpers find a control by object name, bring its
 * tab forward where needed, then send the focus or click. The text helpers build CR LF fixtures
 * and split such bytes back into lines. Message boxes go through one global handler, which a
 * MessageBoxRecorder holds for its lifetime.
 */
#include "testsupport.h"

#include "platform/ansi.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace testsupport {

QByteArray readFile(const QString &hostPath)
{
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An empty file and one that cannot be opened both give an empty array, so dataFile checks for
    // the file first.
    return f.readAll();
}

void writeFile(const QString &hostPath, const QByteArray &bytes)
{
    QFile f(hostPath);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

QByteArray numberedCatalogue(const QString &prefix, int lines)
{
    QStringList l;
    for (int n = 1; n <= lines; ++n)
        l << QStringLiteral("0000 %1%2").arg(prefix).arg(n);
    return crlfLines(l);
}

QString windowsPath(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QStringList lines(const QByteArray &bytes)
{
    QStringList out = ansi::decode(bytes).split(QStringLiteral("\r\n"));
    // Drops one empty piece at most: "a\r\n\r\n" splits into "a", "", "" and gives "a", "", so a
    // blank last line still counts.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QByteArray dataFile(const char *folder, const char *name)
{
    const QString path = QStringLiteral(QUORVA_TEST_DATA "/") + QString::fromUtf8(folder) + QLatin1Char('/')
                         + QString::fromUtf8(name);
    if (!QFileInfo(path).isFile())
        qFatal("no test data file %s", qPrintable(path));
    return readFile(path);
}

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QString controlState(const QWidget *w)
{
    if (!w)
        return QStringLiteral("<missing>");
    if (auto *o = qobject_cast<const QRadioButton *>(w))
        return o->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto *c = qobject_cast<const QCheckBox *>(w)) {
        switch (c->checkState()) {
        case Qt::Checked: return QStringLiteral("ticked");
        case Qt::Unchecked: return QStringLiteral("unticked");
        default: return QStringLiteral("greyed");
        }
    }
    // With nothing selected the index is -1, so the text starts with "-1:".
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return QStringLiteral("%1:%2").arg(c->currentIndex()).arg(c->currentText());
    return caption(w);
}

QString boxText(QWidget *window, const char *name)
{
    auto *box = control<TextBox>(window, name);
    return box ? box->text() : QStringLiteral("<missing>");
}

void showTabOf(QWidget *window, QWidget *w)
{
    if (auto *tabs = control<TabDialog>(window, "SSTab1")) {
        const int tab = tabs->tabOf(w);
        // A negative index means that there is no tab to bring forward.
        if (tab >= 0 && tab != tabs->Tab())
            tabs->setTab(tab);
    }
    QCoreApplication::processEvents();
}

bool enter(QWidget *window, QWidget *w)
{
    if (!w)
        return false;
    showTabOf(window, w);
    w->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Read after the events have run, so a handler that moves the focus elsewhere makes this
    // false.
    return QApplication::focusWidget() == w;
}

void click(QWidget *window, const char *button)
{
    auto *b = control<QAbstractButton>(window, button);
    // On failure this leaves only click(); the calling test runs on, already marked as failed.
    QVERIFY2(b, button);
    b->click();
    QCoreApplication::processEvents();
}

void clickTab(TabDialog *tabs, int index)
{
    QVERIFY(tabs);
    QWidget *header = tabs->headerWidget();
    QVERIFY(header);
    // The tab's rectangle is in the dialog's coordinates, while mouseClick expects the header's
    // own, hence the subtraction.
    QTest::mouseClick(header, Qt::LeftButton, {}, tabs->tabRect(index).center() - header->pos());
    QCOMPARE(tabs->Tab(), index);
}

void clickTab(QWidget *window, int index)
{
    clickTab(control<TabDialog>(window, "SSTab1"), index);
}

void clickPair(QWidget *window, const QString &pair)
{
    QWidget *on = window->findChild<QWidget *>(pair + QStringLiteral("(0)"));
    QWidget *off = window->findChild<QWidget *>(pair + QStringLiteral("(1)"));
    QVERIFY2(on && off, qPrintable(pair));
    // isHidden() reports only an explicit hide. isVisible() would also be false for a picture on a
    // tab that is not current yet.
    QWidget *target = !off->isHidden() ? off : on;
    showTabOf(window, target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

MessageBoxRecorder::MessageBoxRecorder()
{
    // The handler captures this, so it must not outlive the recorder.
    msgbox::setHandler([this](const msgbox::Request &r) {
        requests.append(r);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return r.kind == msgbox::Kind::CriticalYesNo ? msgbox::Answer::No : msgbox::Answer::Ok;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // Clears the handler instead of putting back an earlier one, so an outer recorder would stop
    // recording once an inner one ends.
    msgbox::setHandler({});
}

} // namespace testsupport
