#pragma once

#include "cmnprinterprovider.h"

#include <memory>

// Puts a provider of printers in place of the system's for its scope, and
// restores the one it replaced.
class CTestPrinterProviderScope
{
public:
    explicit CTestPrinterProviderScope(std::shared_ptr<CCmnPrinterProvider> provider)
        : m_Previous(CmnSetPrinterProvider(std::move(provider)))
    {
    }
    ~CTestPrinterProviderScope() { CmnSetPrinterProvider(m_Previous); }
    CTestPrinterProviderScope(const CTestPrinterProviderScope &) = delete;
    CTestPrinterProviderScope &operator=(const CTestPrinterProviderScope &) = delete;

private:
    std::shared_ptr<CCmnPrinterProvider> m_Previous;
};

// A machine with no printer installed, as most that only make PDF files: no
// names, and no paper of a printer, so that the toolkit's own is used.
class CTestNoPrinters : public CCmnPrinterProvider
{
public:
    QStringList PrinterNames() const override { return {}; }
    int DefaultPrinterIndex() const override { return -1; }
    QList<QPageSize> SupportedPageSizes(const QString &) const override { return {}; }
    QPageSize DefaultPageSize(const QString &) const override { return {}; }
};
