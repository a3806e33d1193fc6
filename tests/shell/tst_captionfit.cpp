// Captions of a fixed design size: a caption too wide for its control gets a
// smaller or narrower cut of the control's font, and the design font back
// once it fits again.
#include <QtTest>

#include "platform/tabdialog.h"
#include "shell/captionfit.h"
#include "shell/startup.h"

#include <QFontMetrics>
#include <QPushButton>

// Tests the fitting at three levels: the font chosen for a text and a width, one button whose
// caption changes, and a row of tabs that share one font.
class CaptionFitTest : public QObject {
    Q_OBJECT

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

    void aButtonGetsASmallerFontOnlyWhileItsCaptionIsTooWide()
    {
        QPushButton button(QStringLiteral("OK"));
        button.resize(65, 25);
        const QFont design = button.font();
        fitButtonCaption(&button);
        QCOMPARE(button.font(), design);

        // The same button goes from short to long and back, to show that the fit starts from the
        // design font and not from the cut chosen last.
        button.setText(QStringLiteral("Reinforcement"));
        fitButtonCaption(&button);
        QVERIFY(button.font() != design);
        QVERIFY(QFontMetrics(button.font()).horizontalAdvance(button.text()) < button.width());

        button.setText(QStringLiteral("OK"));
        fitButtonCaption(&button);
        QCOMPARE(button.font(), design);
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
};

QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
