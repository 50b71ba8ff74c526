#pragma once

#include "bioreg.h"
#include "bioregrecord.h"
#include "cmndate.h"
#include "cmnregvaluekind.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"

#include <QBuffer>
#include <QRandomGenerator>

namespace OrvBench {

constexpr int kBreederField = 1;
constexpr int kColourField = 2;
constexpr int kOwnerField = 3;
constexpr int kRegistrationField = 4;

// Animals with names, sexes, birth dates, a breeder and parents among the
// animals before them, as a breeder's register has. With `userFields` 4, also a
// colour (one of eight, offered in a drop-down list), an owner and a
// registration number of their own.
inline void FillDocument(CDocument &document, CDocumentSettings &settings, int animals, int userFields = 1)
{
    CCmnRegUserFieldSet fields;
    fields.AddField(QStringLiteral("Breeder"), CCmnRegUserField(kBreederField, CCmnRegFieldDef()));
    if (userFields >= 4) {
        fields.AddField(QStringLiteral("Colour"),
                        CCmnRegUserField(kColourField, CCmnRegFieldDef(CmnRegFieldText, CmnRegFieldPrivateList)));
        fields.AddField(QStringLiteral("Owner"), CCmnRegUserField(kOwnerField, CCmnRegFieldDef()));
        fields.AddField(QStringLiteral("Registration"), CCmnRegUserField(kRegistrationField, CCmnRegFieldDef()));
    }
    settings.m_FieldsSettings.SetUserFields(fields);
    settings.RefreshBuiltInFields();
    document.ApplySettings(nullptr, settings, true);

    const QSharedPointer<CBioReg> reg = document.GetRegister();
    const QStringList words{"Ch.", "Bella", "Smith & Jones", "Élan", "of", "Kennel", "Rex", "Gold", "Dawn", "Hill"};
    const QStringList colours{"Black", "Gold", "Red", "Sable", "Blue merle", "Tricolour", "Brindle", "Fawn"};
    QRandomGenerator random(42);
    for (int n = 1; n <= animals; ++n) {
        QString name;
        for (int w = 0; w < 3; ++w)
            name += words.at(random.bounded(words.size())) + QLatin1Char(' ');
        reg->AddNamedRecord(name + QString::number(n), false);
        CBioRegRecord *animal = reg->GetBioRecord(n);
        animal->m_Sex = 1 + int(random.bounded(2));
        if (n > 100) {
            animal->m_Sire = 1 + int(random.bounded(n - 1));
            animal->m_Dam = 1 + int(random.bounded(n - 1));
        }
        CCmnDate born;
        born.SetGregorianYmd(1 + int(random.bounded(28)), 1 + int(random.bounded(12)), 1970 + int(random.bounded(50)));
        animal->SetValue(-103, CmnRegValueDate, QVariant::fromValue(born));
        animal->SetValue(kBreederField, CmnRegValueText, words.at(random.bounded(words.size())));
        if (userFields >= 4) {
            animal->SetValue(kColourField, CmnRegValueText, colours.at(random.bounded(colours.size())));
            animal->SetValue(kOwnerField, CmnRegValueText,
                             words.at(random.bounded(words.size())) + QLatin1Char(' ')
                                 + words.at(random.bounded(words.size())));
            animal->SetValue(kRegistrationField, CmnRegValueText,
                             QStringLiteral("KC-%1").arg(n, 7, 10, QLatin1Char('0')));
        }
    }
    reg->RebuildParentIndex();
}

// The document file of such a register, as Save writes it.
inline QByteArray WriteDocument(int animals, int userFields = 1)
{
    QByteArray file;
    CDocument document(false);
    CDocumentSettings settings;
    FillDocument(document, settings, animals, userFields);
    QBuffer output(&file);
    output.open(QIODevice::WriteOnly);
    if (!CDocumentFile::Write(output, document, settings).isEmpty())
        qFatal("The document was not written");
    return file;
}

} // namespace OrvBench
