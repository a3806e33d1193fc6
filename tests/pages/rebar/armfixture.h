// The rebar window's tests of what the user sees: the installation of
// armsaveinstall.h and the window's controls read as one text each.
#pragma once

#include "armsaveinstall.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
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

namespace armfixture {

using armtest::Installation;
using testsupport::items;

// Chooses tab `index` by clicking its title, as the user does.
inline void clickTab(CArmatureForm *form, int index)
{
    testsupport::clickTab(form->tabs(), index);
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

} // namespace armfixture
