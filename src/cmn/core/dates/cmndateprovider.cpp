/*
 * Keeps one process-wide provider that CmnGetDateProvider returns. A CCmnDateProviderScope copies
 * it aside, assigns its own provider over it and copies the saved one back when destroyed, so
 * nested scopes must end in reverse order.
 */
#include "cmndateprovider.h"

#include "cmnsystemlocale.h"

namespace {

// The one process-wide seam: the system's clock and locale unless a test scope pins them.
CCmnDateProvider &CurrentProvider()
{
    static CCmnDateProvider provider;
    return provider;
}

} // namespace

CCmnDateProvider::CCmnDateProvider(const QDate &today, const QLocale &locale)
    : m_Today(today), m_Locale(locale)
{
}

QDate CCmnDateProvider::Today() const
{
    // A default QDate is invalid, so the default provider reads the clock on each call.
    return m_Today.isValid() ? m_Today : QDate::currentDate();
}

QLocale CCmnDateProvider::Locale() const
{
    return m_Locale ? *m_Locale : CmnSystemLocale();
}

const CCmnDateProvider &CmnGetDateProvider()
{
    return CurrentProvider();
}

CCmnDateProviderScope::CCmnDateProviderScope(const CCmnDateProvider &provider)
    : m_Previous(CurrentProvider())
{
    CurrentProvider() = provider;
}

CCmnDateProviderScope::~CCmnDateProviderScope()
{
    CurrentProvider() = m_Previous;
}
