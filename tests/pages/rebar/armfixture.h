// A scratch installation for the rebar window's tests: a catalogue whose
// entry n reads "E<n>", a user folder with an optional var.ini, and the
// window shown and active as a user would have it.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "pages/rebar/armatureform.h"
#include "platform/ansi.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"
#include "testsupport.h"

namespace armfixture {

inline void fillCatalogue()
{
    Legends.clear();
    for (int n = 1; n <= 2100; ++n)
        Legends.append(Legend{QStringLiteral("0000"), QStringLiteral("E%1").arg(n)});
}

// A host path as the add-on's files spell it: /tmp/x becomes \tmp\x.
inline QString windowsPath(const QString &host)
{
    QString p = host;
    return p.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

class Installation {
public:
    Installation()
    {
        QDir(dir.path()).mkpath(QStringLiteral("vars/user"));
        VariablesDir = windowsPath(dir.path() + QStringLiteral("/vars"));
        CurrentUser = QStringLiteral("user");
        QuorvaDir = QStringLiteral("C:\\Quorva");
    }

    QString userFolder() const { return dir.path() + QStringLiteral("/vars/user"); }
    QString varIni() const { return userFolder() + QStringLiteral("/var.ini"); }

    // Section Var_arm (spelled as given) with "key=value" lines.
    void writeSection(const QStringList &lines, const QString &section = QStringLiteral("Var_arm"))
    {
        testsupport::writeFile(varIni(),
                               testsupport::crlfLines(QStringList{QLatin1Char('[') + section + QLatin1Char(']')}
                                                      + lines));
    }

    QTemporaryDir dir;
};

inline CArmatureForm *showArm()
{
    auto *form = qobject_cast<CArmatureForm *>(forms::show(QStringLiteral("CArmatureForm")));
    if (form) {
        QApplication::setActiveWindow(form);
        if (!QTest::qWaitForWindowActive(form))
            qWarning("rebar window not active");
    }
    return form;
}

// Chooses tab `index` by clicking its title, as the user does.
inline void clickTab(CArmatureForm *form, int index)
{
    TabDialog *tabs = form->tabs();
    QWidget *header = tabs->findChild<QWidget *>(QStringLiteral("tabHeader"));
    QVERIFY(header);
    QTest::mouseClick(header, Qt::LeftButton, {}, tabs->tabRect(index).center() - header->pos());
    QCOMPARE(tabs->Tab(), index);
}

// A control's state as one text: an option or check box its state, a combo
// box its selected entry and edit text, anything else its caption.
inline QString state(const QWidget *w)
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
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return QStringLiteral("%1:%2").arg(c->currentIndex()).arg(c->currentText());
    return caption(w);
}

inline QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace armfixture
