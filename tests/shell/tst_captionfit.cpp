// Captions of a fixed design size: a caption too wide for its control gets a
// smaller or narrower cut of the control's font, and the design font back
// once it fits again.
#include <QtTest>

#include "platform/tabdialog.h"
#include "platform/twips.h"
#include "shell/captionfit.h"
#include "shell/formbuilder.h"
#include "shell/framebox.h"
#include "shell/startup.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

class CaptionFitTest : public QObject {
    Q_OBJECT

    // A frame holding the control "Captioned" and, after it in the table,
    // the control "Beside" (places in twips).
    static void buildBeside(QWidget *window, Ctl kind, const QString &caption, const QRect &box, Ctl besideKind,
                            const QRect &beside)
    {
        const QByteArray text = caption.toUtf8();
        const ControlRow rows[] = {
            {Ctl::Frame, "Frame1", nullptr, "", 0, 0, 4000, 4000},
            {kind, "Captioned", "Frame1", text.constData(), box.x(), box.y(), box.width(), box.height()},
            {besideKind, "Beside", "Frame1", "", beside.x(), beside.y(), beside.width(), beside.height()},
        };
        buildControls(window, rows);
    }

private slots:
    // Must come first: the tests take the application font as the design font and measure with it.
    void initTestCase() { setupApplicationLook(); }

    void captionFontIsTheLargestCutThatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("designKept");
        QTest::newRow("fits as designed") << "OK" << 200 << true;
        QTest::newRow("too wide") << "Emplacement barre lors de la pose" << 150 << false;
        // No cut down to the smallest size fits in 5 pixels, so the design font comes back and the
        // caption stays too wide.
        QTest::newRow("too wide even at the floor") << "Emplacement barre lors de la pose" << 5 << true;
        // An empty text is 0 pixels wide and so fits even in a room of 0.
        QTest::newRow("empty") << "" << 0 << true;
    }
    void captionFontIsTheLargestCutThatFits()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(bool, designKept);
        const QFont design = QApplication::font();
        const QFont font = captionFont(design, text, room);
        QCOMPARE(font == design, designKept);
        if (!designKept) {
            QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= room);
            // 6 points is the floor: a smaller font may not be used to make a caption fit.
            QVERIFY(font.pointSizeF() >= 6.0);
        }
    }

    // A command button captioned from the catalogue, as every window's
    // "A propos" is: the caption keeps the margin that the style puts around
    // a button's contents (its button margin and frame), in a smaller or
    // narrower cut while the design font would not.
    void aButtonsCaptionKeepsTheStylesMargin_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("designKept");
        QTest::newRow("fits") << "OK" << true;
        QTest::newRow("Italian A propos") << "Informazioni" << false;
        QTest::newRow("English menu button") << "Reinforcement" << false;
    }
    void aButtonsCaptionKeepsTheStylesMargin()
    {
        QFETCH(QString, caption);
        QFETCH(bool, designKept);
        QWidget window;
        const ControlRow rows[] = {{Ctl::Button, "cmdAbout", nullptr, "A propos", 0, 0, 975, 375}};
        buildControls(&window, rows);
        auto *button = qobject_cast<QPushButton *>(findControl(&window, QStringLiteral("cmdAbout")));
        const QFont design = button->font();
        setCaption(button, caption);
        QCOMPARE(button->font() == design, designKept);
        const QStyle *style = button->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) + margins <= button->width());

        setCaption(button, QStringLiteral("OK"));
        QCOMPARE(button->font(), design);
    }

    void everyTabTitleFitsItsShareOfTheWidth()
    {
        TabDialog tabs(4, 4);
        tabs.resize(260, 150);
        const QStringList titles = {QStringLiteral("Général"), QStringLiteral("Recouvrement"),
                                    QStringLiteral("Nomenclature"), QStringLiteral("Pastille")};
        for (int i = 0; i < titles.size(); ++i)
            tabs.setTabCaption(i, titles.at(i));
        fitTabCaptions(&tabs);
        // Measured after the fit with the header's one font, so the title that is tightest in its
        // tab decides the size for all four.
        const QFontMetrics metrics(tabs.headerWidget()->font());
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(metrics.horizontalAdvance(titles.at(i)) <= tabs.tabRect(i).width(), qPrintable(titles.at(i)));
    }

    // The header cuts a title with an ellipsis when it does not fit the room
    // its tab gives it: the fitted font leaves every title whole, also one
    // that fits to the pixel.
    void noTabTitleIsCutShort_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("welded mesh, Italian")
            << 4455 << QStringList{"Bollino", "Sovrapposizione", "Marcatura", "Generale"};
        QTest::newRow("welded mesh, German")
            << 4455 << QStringList{"Positionskreis", "Überlappung", "Markierung", "Allgemein"};
    }

    void noTabTitleIsCutShort()
    {
        QFETCH(int, widthTwips);
        QFETCH(QStringList, titles);
        TabDialog tabs(int(titles.size()), int(titles.size()));
        tabs.resize(twips::toPixels(widthTwips), 150);
        for (int i = 0; i < titles.size(); ++i)
            tabs.setTabCaption(i, titles.at(i));
        fitTabCaptions(&tabs);
        const QFontMetrics metrics(tabs.headerWidget()->font());
        for (int i = 0; i < titles.size(); ++i) {
            const int room = tabs.tabTitleRect(i).width();
            QCOMPARE(metrics.elidedText(titles.at(i), Qt::ElideRight, room), titles.at(i));
        }
    }

    // Labels, check boxes and option buttons of the windows' tables: a
    // control one line high shows its whole caption on that line, in a
    // smaller or narrower cut when the design font is too wide (for a check
    // box or option button, with the style's margin beside the caption); a
    // taller label wraps within its height.
    void aCaptionShowsWholeInItsControl_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("sizeTwips");
        QTest::addColumn<bool>("designKept");
        const int label = int(Ctl::Label), option = int(Ctl::Option), check = int(Ctl::Check);
        QTest::newRow("unit after a box") << label << "[mm papier]" << QSize(1095, 255) << true;
        QTest::newRow("label a little too wide")
            << label << "Fattore di larghezza" << QSize(1095, 255) << false;
        QTest::newRow("label on two lines, too long")
            << label << "Einfügefaktor des Symbols und der Bemaßung" << QSize(1400, 420) << false;
        QTest::newRow("option too wide") << option << "Standardmatten" << QSize(1455, 255) << false;
        QTest::newRow("check box too wide")
            << check << "Auf den aktuellen Layer schreiben" << QSize(2000, 255) << false;
        QTest::newRow("option that fits") << option << "Oben" << QSize(1455, 255) << true;
        QTest::newRow("option that fits only without the margin")
            << option << "Standardmatten" << QSize(1455, 255) << false;
    }

    void aCaptionShowsWholeInItsControl()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, sizeTwips);
        QFETCH(bool, designKept);
        QWidget window;
        const QByteArray text = caption.toUtf8();
        const ControlRow rows[] = {
            {Ctl(kind), "Control1", nullptr, text.constData(), 0, 0, sizeTwips.width(), sizeTwips.height()}};
        buildControls(&window, rows);
        QWidget *control = findControl(&window, QStringLiteral("Control1"));
        QCOMPARE(control->font() == window.font(), designKept);
        // Captioned again from the catalogue: the same fit for the new text.
        setCaption(control, caption);
        QCOMPARE(control->font() == window.font(), designKept);
        const QFontMetrics metrics(control->font());
        if (auto *l = qobject_cast<QLabel *>(control)) {
            const QRect room = l->contentsRect();
            const QRect used = metrics.boundingRect(room, Qt::TextWordWrap, caption);
            if (room.height() < 2 * metrics.lineSpacing()) {
                QVERIFY(!l->wordWrap());
                QVERIFY(metrics.horizontalAdvance(caption) <= room.width());
            } else {
                QVERIFY(used.height() <= room.height());
            }
        } else {
            // The style sizes the control for its caption, margin included,
            // no wider than the design.
            QVERIFY(control->sizeHint().width() <= control->width());
        }
    }

    // The orientation pictures of the welded-mesh page with their two labels
    // side by side in a frame, the first one built before its neighbour:
    // each caption stays clear of the label beside it and of the frame's
    // line, in a smaller or narrower cut where the design font would run
    // into them; the French captions of the design keep their font.
    void aLabelKeepsClearOfItsNeighbourAndOfItsFrame_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("designKept");
        QTest::newRow("French") << "Origine" << "Verticale" << true;
        QTest::newRow("German") << "Ursprung" << "Senkrecht" << false;
        QTest::newRow("Italian") << "Origine" << "Verticale" << true;
        QTest::newRow("English") << "Original" << "Vertical" << true;
    }
    void aLabelKeepsClearOfItsNeighbourAndOfItsFrame()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, designKept);
        QWidget window;
        const QByteArray firstText = first.toUtf8(), secondText = second.toUtf8();
        const ControlRow rows[] = {
            {Ctl::Frame, "Cadre2", nullptr, "Orientation", 120, 360, 1575, 855},
            {Ctl::Image, "Image1", "Cadre2", "", 120, 240, 375, 375, ctlflag::Border},
            {Ctl::Image, "Image2", "Cadre2", "", 840, 240, 375, 375, ctlflag::Border},
            {Ctl::Label, "Label1(0)", "Cadre2", firstText.constData(), 120, 600, 720, 240},
            {Ctl::Label, "Label1(1)", "Cadre2", secondText.constData(), 840, 600, 720, 240},
        };
        buildControls(&window, rows);
        auto *left = qobject_cast<QLabel *>(findControl(&window, QStringLiteral("Label1(0)")));
        auto *right = qobject_cast<QLabel *>(findControl(&window, QStringLiteral("Label1(1)")));
        const auto *frame = qobject_cast<FrameBox *>(findControl(&window, QStringLiteral("Cadre2")));
        // Where each caption ends, in the frame.
        const auto end = [](const QLabel *l) {
            return l->x() + l->contentsMargins().left() + QFontMetrics(l->font()).horizontalAdvance(l->text());
        };
        constexpr int kClear = 3;
        // As built, then captioned again from the catalogue.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                setCaption(left, first);
                setCaption(right, second);
            }
            QCOMPARE(left->font() == window.font() && right->font() == window.font(), designKept);
            QVERIFY2(end(left) + kClear <= right->x(), qPrintable(first));
            QVERIFY2(end(right) + kClear <= frame->insideRect().right() + 1, qPrintable(second));
        }
    }

    // A check box or option button whose designed box reaches into the next
    // control on its line: its caption ends clear of that control, in a
    // smaller or narrower cut, or nearer its indicator where no cut fits
    // (the automatic-reinforcement dialog's "Nappe" row, whose "I" the
    // style's indicator and gap leave no room for); the design font stays
    // where the caption already ends clear of it.
    void aToggleCaptionKeepsClearOfTheNextControl_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("control");
        QTest::addColumn<int>("neighbourKind");
        QTest::addColumn<QRect>("neighbour");
        QTest::addColumn<bool>("designKept");
        const int option = int(Ctl::Option), check = int(Ctl::Check), box = int(Ctl::TextBox);
        QTest::newRow("option I before option II") << option << "I" << QRect(117, 2925, 364, 247) << option
                                                   << QRect(468, 2925, 450, 247) << true;
        QTest::newRow("option II before option III") << option << "II" << QRect(468, 2925, 450, 247) << option
                                                     << QRect(936, 2925, 481, 247) << true;
        QTest::newRow("check box before a box") << check << "Miroir vertical" << QRect(120, 240, 1800, 247)
                                                << box << QRect(1320, 240, 715, 247) << false;
    }
    void aToggleCaptionKeepsClearOfTheNextControl()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, control);
        QFETCH(int, neighbourKind);
        QFETCH(QRect, neighbour);
        QFETCH(bool, designKept);
        QWidget window;
        buildBeside(&window, Ctl(kind), caption, control, Ctl(neighbourKind), neighbour);
        auto *toggle = qobject_cast<QAbstractButton *>(findControl(&window, QStringLiteral("Captioned")));
        const QWidget *next = findControl(&window, QStringLiteral("Beside"));
        constexpr int kClear = 3;
        // As built, then captioned again from the catalogue.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1)
                setCaption(toggle, caption);
            QCOMPARE(toggle->font() == window.font(), designKept);
            QStyleOptionButton option;
            option.initFrom(toggle);
            option.rect = toggle->rect();
            option.text = caption;
            const QStyle::SubElement contents =
                kind == int(Ctl::Option) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
            const int start = toggle->x() + toggle->style()->subElementRect(contents, &option, toggle).left();
            const int end = start + QFontMetrics(toggle->font()).horizontalAdvance(caption);
            QVERIFY2(end + kClear <= next->x(),
                     qPrintable(QStringLiteral("ends at %1, next control at %2").arg(end).arg(next->x())));
            QVERIFY(end <= toggle->x() + toggle->width());
        }
    }

    // A control that only grazes the caption's line leaves the label its
    // room: a picture above it (the precast page's orientation), an option
    // button starting below it (the rebar page's "pose des champs en biais").
    void aControlGrazingTheCaptionsLineLeavesItsRoom_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("neighbour");
        QTest::addColumn<QString>("caption");
        QTest::newRow("picture above") << int(Ctl::Image) << QRect(960, 600, 915, 255)
                                       << QRect(1200, 240, 375, 375) << "Verticale";
        QTest::newRow("option below") << int(Ctl::Option) << QRect(120, 225, 2640, 225)
                                      << QRect(1560, 420, 255, 255) << "Verlegen schräger Felder";
    }
    void aControlGrazingTheCaptionsLineLeavesItsRoom()
    {
        QFETCH(int, kind);
        QFETCH(QRect, label);
        QFETCH(QRect, neighbour);
        QFETCH(QString, caption);
        QWidget window;
        buildBeside(&window, Ctl::Label, caption, label, Ctl(kind), neighbour);
        const auto *l = qobject_cast<QLabel *>(findControl(&window, QStringLiteral("Captioned")));
        QCOMPARE(l->font(), window.font());
        QCOMPARE(l->contentsMargins(), QMargins());
    }

    // A font that the window's code gives a label stays its design font.
    void aFontSetByTheWindowStaysTheLabelsDesign()
    {
        QWidget window;
        const ControlRow rows[] = {{Ctl::Label, "Label1", nullptr, "Titre", 0, 0, 3000, 255}};
        buildControls(&window, rows);
        auto *label = qobject_cast<QLabel *>(findControl(&window, QStringLiteral("Label1")));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        setCaption(label, QStringLiteral("Autre titre"));
        QCOMPARE(label->font(), bold);
    }
};

QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
