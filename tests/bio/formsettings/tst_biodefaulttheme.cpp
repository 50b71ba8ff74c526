/*
 * Checks the built-in theme from BioGetDefaultTheme: that it is one shared object, which element
 * names it holds and of which classes, and what an empty CCmnTheme resolves through it. Lookups
 * pass it to GetElt as the fallback, so an empty theme yields the built-in elements. Reading
 * stored bytes also goes through it, which is why a name it lacks is dropped. initTestCase
 * installs non-default terminology before any of these checks run.
 */
#include "biodefaulttheme.h"

#include "biothemedformwithancestrypanelscelldata.h"
#include "biothemedformwithancestrypanelscelllayout.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmndatastream.h"
#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"

#include <QTest>

namespace {

// Text of a data element as the theme resolves it with the built-in fallback; "(missing)" when
// nothing of that name resolves or it is not a data element, so a missing element never equals an
// expected empty text.
QString Text(CCmnTheme &theme, const QString &name)
{
    const auto *element =
        dynamic_cast<const CCmnThemedFormBoxGenericDataElt *>(theme.GetElt(name, BioGetDefaultTheme()));
    return element ? element->m_Payload.m_Text.m_Text : QStringLiteral("(missing)");
}

} // namespace

class TestBioDefaultTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The user's own words must not reach the built-in texts.
        BioCreateTerminology();
        CBioTerminologySettings words;
        words.ApplySpeciesDefaults(BioSpeciesOther);
        words.ApplySpeciesDefaults(BioSpeciesCustom);
        // The sire word becomes "Stallion"; the trial title expected below still reads [#Sire],
        // which would catch the word being substituted.
        words.SetWord(BioTermSire, false, QStringLiteral("Stallion"), false);
        BioSetTerminology(words);
    }

    void holdsEveryElementOnce()
    {
        // Same address on each call: one shared instance.
        QCOMPARE(&BioGetDefaultTheme(), &BioGetDefaultTheme());
        // 45 matches the list in namesEveryElementWithItsClass; Stored() stays empty because the
        // built-in theme holds only live elements.
        QCOMPARE(BioGetDefaultTheme().Elements().size(), 45);
        QVERIFY(BioGetDefaultTheme().Stored().isEmpty());
    }

    // Every name the forms ask for, with the class its stored bytes are read into.
    void namesEveryElementWithItsClass()
    {
        // The class each name must have, checked by dynamic_cast so a wrong class fails with the
        // name as message.
        enum EClass { Layout, Data, CellLayout, CellData };
        const QList<QPair<const char *, EClass>> expected{
            {"CMN-DEFAULT", Layout},
            {"CMN-HEADER", Layout},
            {"CMN-FOOTER", Layout},
            {"CMN-RIGHTHEADERORNAMENT-LAYOUT", Layout},
            {"CMN-RIGHTHEADERORNAMENT-DATA", Data},
            {"CMN-LEFTHEADERORNAMENT-LAYOUT", Layout},
            {"CMN-LEFTHEADERORNAMENT-DATA", Data},
            {"COVERSHEET-TITLE-LAYOUT", Layout},
            {"COVERSHEET-TITLE-DATA", Data},
            {"COVERSHEET-REVERSE-LAYOUT", Layout},
            {"COVERSHEET-REVERSE-DATA", Data},
            {"COVERSHEET-FLAP-LAYOUT", Layout},
            {"COVERSHEET-FLAP-DATA", Data},
            {"COVERSHEET-PIC-LAYOUT", Layout},
            {"COVERSHEET-PIC-DATA", Data},
            {"PEDIGREE-ROOT-LAYOUT", Layout},
            {"PEDIGREE-ROOT-DATA", Data},
            {"PEDIGREE-TITLE-LAYOUT", Layout},
            {"PEDIGREE-TITLE-DATA", Data},
            {"PEDIGREE-DETAILS-LAYOUT", Layout},
            {"PEDIGREE-DETAILS-DATA", Data},
            {"PEDIGREE-ANCESTORSPANEL0-LAYOUT", Layout},
            {"PEDIGREE-ANCESTORSPANEL0-DATA", Data},
            {"PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT", CellLayout},
            {"PEDIGREE-ANCESTORSPANEL0-CELLDATA", CellData},
            {"PEDIGREE-PIC-LAYOUT", Layout},
            {"PEDIGREE-PIC-DATA", Data},
            {"PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT", Layout},
            {"PEDIGREE-LEFTFOOTERORNAMENT-DATA", Data},
            {"TRIALMATING-ROOT-LAYOUT", Layout},
            {"TRIALMATING-ROOT-DATA", Data},
            {"TRIALMATING-TITLE-LAYOUT", Layout},
            {"TRIALMATING-TITLE-DATA", Data},
            {"TRIALMATING-ANCESTORSPANEL0-LAYOUT", Layout},
            {"TRIALMATING-ANCESTORSPANEL0-DATA", Data},
            {"TRIALMATING-ANCESTORSPANEL0-CELLLAYOUT", CellLayout},
            {"TRIALMATING-ANCESTORSPANEL0-CELLDATA", CellData},
            {"TRIALMATING-SIREPIC-LAYOUT", Layout},
            {"TRIALMATING-SIREPIC-DATA", Data},
            {"TRIALMATING-SIREDETAILS-LAYOUT", Layout},
            {"TRIALMATING-SIREDETAILS-DATA", Data},
            {"TRIALMATING-DAMPIC-LAYOUT", Layout},
            {"TRIALMATING-DAMPIC-DATA", Data},
            {"TRIALMATING-DAMDETAILS-LAYOUT", Layout},
            {"TRIALMATING-DAMDETAILS-DATA", Data},
        };
        const auto &elements = BioGetDefaultTheme().Elements();
        // The size compare plus one lookup per listed name means the theme holds exactly these
        // names.
        QCOMPARE(elements.size(), expected.size());
        int texts = 0;
        for (const auto &[name, kind] : expected) {
            // value() gives null for an absent name, which the next check reports by name.
            const CCmnThemeElt *element = elements.value(QLatin1String(name)).data();
            QVERIFY2(element, name);
            QCOMPARE(element->Name(), QLatin1String(name));
            bool ofClass = false;
            switch (kind) {
            case Layout: ofClass = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt *>(element); break;
            case Data: ofClass = dynamic_cast<const CCmnThemedFormBoxGenericDataElt *>(element); break;
            case CellLayout:
                ofClass = dynamic_cast<const CBioThemedFormWithAncestryPanelsCellLayoutElt *>(element);
                break;
            case CellData: ofClass = dynamic_cast<const CBioThemedFormWithAncestryPanelsCellDataElt *>(element); break;
            }
            QVERIFY2(ofClass, name);
            // Every layout but the left logo's leaves all to the theme's fallbacks.
            if (kind == Layout && qstrcmp(name, "CMN-LEFTHEADERORNAMENT-LAYOUT") != 0) {
                // Compared with a default-constructed payload, so any value a layout sets beyond
                // the fallbacks fails here.
                QCOMPARE(static_cast<const CCmnThemedFormBoxGenericLayoutElt *>(element)->m_Payload,
                         CCmnThemedFormBoxGenericLayout());
            }
            if (kind == Data) {
                const CCmnThemedFormBoxGenericData &data =
                    static_cast<const CCmnThemedFormBoxGenericDataElt *>(element)->m_Payload;
                // No built-in data element carries a picture or HTML text.
                QVERIFY2(data.m_Picture.IsEmpty() && !data.m_Text.m_Html, name);
                // Counts data elements whose text is not empty.
                texts += data.m_Text.m_Text.isEmpty() ? 0 : 1;
            }
        }
        // The nine texts of textsOfAnEmptyTheme; every other data element is empty.
        QCOMPARE(texts, 9);
    }

    void textsOfAnEmptyTheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("cover title") << QStringLiteral("COVERSHEET-TITLE-DATA")
                                     << QStringLiteral(
                                            "{S 120}Pedigree Of{/S}\n{S 150}[#Name]{/S}\n{S 50}[$b * L]{/S}");
        QTest::newRow("pedigree title") << QStringLiteral("PEDIGREE-TITLE-DATA")
                                        << QStringLiteral("Pedigree Of\n{S 120}[#Name]{/S}\n{S 40}[$b * L]{/S}");
        QTest::newRow("trial title")
            << QStringLiteral("TRIALMATING-TITLE-DATA")
            << QStringLiteral(
                   "{S 120}Trial Mating Of{/S}\n{S 150}[#Sire]{/S}\nx\n{S 150}[#Dam]{/S}\n{S 50}[$b * L]{/S}");
        // The signature ends in 22 dots built by QString(22, '.').
        QTest::newRow("signature") << QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA")
                                   << QStringLiteral("I certify this pedigree to be true.  Signed: ")
                                          + QString(22, QLatin1Char('.'));
        QTest::newRow("reverse") << QStringLiteral("COVERSHEET-REVERSE-DATA")
                                 << QStringLiteral("Click to edit reverse (back page) text");
        QTest::newRow("flap") << QStringLiteral("COVERSHEET-FLAP-DATA")
                              << QStringLiteral("Click to edit inside flap text");
        QTest::newRow("details") << QStringLiteral("PEDIGREE-DETAILS-DATA") << QStringLiteral("[$b * T]");
        QTest::newRow("sire details") << QStringLiteral("TRIALMATING-SIREDETAILS-DATA")
                                      << QStringLiteral("[#Name]:\n[$b * T]");
        QTest::newRow("dam details") << QStringLiteral("TRIALMATING-DAMDETAILS-DATA")
                                     << QStringLiteral("[#Name]:\n[$b * T]");
        // An empty expected text, not "(missing)": the picture data element exists but has no
        // text.
        QTest::newRow("picture") << QStringLiteral("COVERSHEET-PIC-DATA") << QString();
    }
    void textsOfAnEmptyTheme()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // An empty theme, so every name resolves through the built-in theme.
        CCmnTheme theme;
        QCOMPARE(Text(theme, name), text);
    }

    void leftLogoSetsOnlyItsSize()
    {
        CCmnTheme theme;
        const auto *logo = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt *>(
            theme.GetElt(QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"), BioGetDefaultTheme()));
        QVERIFY(logo);
        // Only the text size differs from a default layout; CMN-DEFAULT is checked below to stay
        // all-default by contrast.
        CCmnThemedFormBoxGenericLayout expected;
        expected.m_TextSize = {false, QStringLiteral(";24;")};
        QCOMPARE(logo->m_Payload, expected);
        const auto *formDefault = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt *>(
            theme.GetElt(QStringLiteral("CMN-DEFAULT"), BioGetDefaultTheme()));
        QCOMPARE(formDefault->m_Payload, CCmnThemedFormBoxGenericLayout());
    }

    void cellElementsHoldTheDefaultTexts()
    {
        CCmnTheme theme;
        for (const QString &panel : {QStringLiteral("PEDIGREE"), QStringLiteral("TRIALMATING")}) {
            const QString stem = panel + QStringLiteral("-ANCESTORSPANEL0");
            const auto *data = dynamic_cast<const CBioThemedFormWithAncestryPanelsCellDataElt *>(
                theme.GetElt(stem + QStringLiteral("-CELLDATA"), BioGetDefaultTheme()));
            QVERIFY(data);
            // Two cells of the built-in cell data; both forms must hold the same texts.
            QCOMPARE(data->m_Payload.Entry(4, 0)->m_Text.m_Text, QStringLiteral("[#Name]\n[@ * L 70]"));
            QCOMPARE(data->m_Payload.Entry(4, 3)->m_Text.m_Text, QStringLiteral("[#Name] [@ * , 70]"));
            const auto *layout = dynamic_cast<const CBioThemedFormWithAncestryPanelsCellLayoutElt *>(
                theme.GetElt(stem + QStringLiteral("-CELLLAYOUT"), BioGetDefaultTheme()));
            QVERIFY(layout);
            // The cell layout is a default-constructed payload on both forms.
            QCOMPARE(layout->m_Payload, CBioThemedFormWithAncestryPanelsCellLayout());
        }
    }

    // Stored bytes are read through the default theme's element of that name:
    // a name it does not know never becomes an element.
    void onlyKnownNamesMaterialise()
    {
        CCmnTheme edited;
        auto *known = new CCmnThemedFormBoxGenericDataElt(QStringLiteral("COVERSHEET-FLAP-DATA"));
        known->m_Payload.SetText(QStringLiteral("Smith & Jones <UK>"), false);
        edited.AddElt(known);
        // A name the built-in theme lacks, written with real text so only the name can explain its
        // loss.
        auto *unknown = new CCmnThemedFormBoxGenericDataElt(QStringLiteral("COVERSHEET-BACKFLAP-DATA"));
        unknown->m_Payload.SetText(QStringLiteral("lost"), false);
        edited.AddElt(unknown);
        QByteArray bytes;
        {
            // The stream is scoped so it is gone before bytes is read back.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            CmnPrepareDataStream(out);
            edited.Write(out);
        }
        CCmnTheme stored;
        QDataStream in(bytes);
        CmnPrepareDataStream(in);
        // The read succeeds even though one entry is dropped.
        QVERIFY(stored.Read(in));
        QCOMPARE(Text(stored, QStringLiteral("COVERSHEET-FLAP-DATA")), QStringLiteral("Smith & Jones <UK>"));
        // GetElt gives null for the unknown name: its bytes never became an element.
        QVERIFY(!stored.GetElt(QStringLiteral("COVERSHEET-BACKFLAP-DATA"), BioGetDefaultTheme()));
    }
};

// GUI-less: none of these checks needs widgets.
QTEST_GUILESS_MAIN(TestBioDefaultTheme)
#include "tst_biodefaulttheme.moc"
