/*
 * Builds each code-page detection of one scan on its first request and keeps it, so later const
 * calls reuse the same result.
 */
#include "cmncodepagedetections.h"

#include "cmnutf8scanner.h"

CCmnCodePageDetections::CCmnCodePageDetections(const CCmnUtf8Scanner &scan, TCmnKnownWord known)
    : m_Scan(&scan)
    , m_Known(std::move(known))
{
}

const CCmnCodePageDetection &CCmnCodePageDetections::WithKnown() const
{
    // Without words both questions are one.
    if (!m_Known)
        return Plain();
    // The returned reference stays valid as long as this object does.
    if (!m_WithKnown)
        m_WithKnown.emplace(CCmnCodePageDetection::OfScan(*m_Scan, m_Known));
    return *m_WithKnown;
}

const CCmnCodePageDetection &CCmnCodePageDetections::Plain() const
{
    if (!m_Plain)
        m_Plain.emplace(CCmnCodePageDetection::OfScan(*m_Scan));
    return *m_Plain;
}
