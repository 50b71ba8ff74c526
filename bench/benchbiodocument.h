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

// Animals with names, sexes, birth dates, a breeder and parents among the
// animals before them, as a breeder's register has.
inline void FillDocument(CDocument &document, CDocumentSettings &settings, int animals)
{
    CCmnRegUserFieldSet fields;
    fields.AddField(QStringLiteral("Breeder"), CCmnRegUserField(kBreederField, CCmnRegFieldDef()));
    settings.m_FieldsSettings.SetUserFields(fields);
    settings.RefreshBuiltInFields();
    document.ApplySettings(nullptr, settings, true);

    const QSharedPointer<CBioReg> reg = document.GetRegister();
    const QStringList words{"Ch.", "Bella", "Smith & Jones", "Élan", "of", "Kennel", "Rex", "Gold", "Dawn", "Hill"};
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
    }
    reg->RebuildParentIndex();
}

// The document file of such a register, as Save writes it.
inline QByteArray WriteDocument(int animals)
{
    QByteArray file;
    CDocument document(false);
    CDocumentSettings settings;
    FillDocument(document, settings, animals);
    QBuffer output(&file);
    output.open(QIODevice::WriteOnly);
    if (!CDocumentFile::Write(output, document, settings).isEmpty())
        qFatal("The document was not written");
    return file;
}

} // namespace OrvBench
