// The windows that carry an icon of their own in the title bar: drawn by the
// program, at every size a title bar or task list asks for.
#include <QtTest>

#include "pages/products/mapsform.h"
#include "pages/products/metalform.h"
#include "pages/products/treillisform.h"

#include <QImage>
#include <QPixmap>

#include <functional>
#include <memory>

// QFETCH and addColumn pass values through Qt's meta-type system, which must know this function
// type before the test class uses it.
Q_DECLARE_METATYPE(std::function<QWidget *()>)

class WindowIconsTest : public QObject {
    Q_OBJECT

    static QImage iconImage(const QWidget &w, int side)
    {
        // One pixel format for each image, since QImage's comparison and the pixel reads below
        // would otherwise depend on how the icon was stored.
        return w.windowIcon().pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void windowsShowTheirOwnIcon_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("make");
        // A row holds a factory, not a window: each window is built in the test body and deleted
        // there by its unique_ptr.
        QTest::newRow("steel") << std::function<QWidget *()>([] { return new CMetalForm; });
        QTest::newRow("welded mesh") << std::function<QWidget *()>([] { return new CTreillisForm; });
        QTest::newRow("Maps") << std::function<QWidget *()>([] { return new CMapsForm; });
    }

    void windowsShowTheirOwnIcon()
    {
        QFETCH(std::function<QWidget *()>, make);
        std::unique_ptr<QWidget> window(make());
        QVERIFY(!window->windowIcon().isNull());
        for (const int side : {16, 32, 48}) {
            const QImage image = iconImage(*window, side);
            // QIcon::pixmap() may return a smaller pixmap than asked for, so an icon without a 48
            // pixel form fails here.
            QCOMPARE(image.size(), QSize(side, side));
            // Drawn, not blank: several colours, most of the square covered.
            QSet<QRgb> colours;
            int covered = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const QRgb px = image.pixel(x, y);
                    colours.insert(px);
                    covered += qAlpha(px) > 0;
                }
            }
            QVERIFY2(colours.size() >= 3, qPrintable(QString::number(side)));
            // At side 16 more than 128 of the 256 pixels must have some opacity; a
            // half-transparent pixel counts as covered.
            QVERIFY2(covered > side * side / 2, qPrintable(QString::number(side)));
        }
    }

    void eachProductHasItsOwnIcon()
    {
        CMetalForm metal;
        CTreillisForm treillis;
        CMapsForm maps;
        const QImage a = iconImage(metal, 32), b = iconImage(treillis, 32), c = iconImage(maps, 32);
        QVERIFY(a != b);
        QVERIFY(b != c);
        // Needed as well: a != b and b != c would still let a equal c.
        QVERIFY(a != c);
    }
};

QTEST_MAIN(WindowIconsTest)
#include "tst_windowicons.moc"
