#pragma once

#include <QString>

class CCmnSettingsExchange;

// How far back the coefficients of inbreeding look and how many decimal places
// they show. The application keeps one, each animal register a copy of it.
class CBioInbreedingSettings
{
public:
    static constexpr int kDefaultGenerations = 8;
    static constexpr int kDefaultDecimals = 2;
    // The range of the generation choices and of the precision box.
    static constexpr int kMinGenerations = 2;
    static constexpr int kMaxGenerations = 24;
    static constexpr int kMinDecimals = 0;
    static constexpr int kMaxDecimals = 8;

    // Generations counted when every ancestor is: the calculations take any
    // negative count so.
    static constexpr int kAllGenerations = -1;

    bool operator==(const CBioInbreedingSettings &other) const = default;

    // Loading clamps each value into its range: the generation limit bounds every
    // ancestry walk, and a damaged store must not make one run without end.
    void Exchange(const CCmnSettingsExchange &exchange, const CBioInbreedingSettings &defaults);

    // A coefficient as every window, chart and printed table shows it: "25.00%"
    // at the chosen number of decimals.
    QString PercentText(double coefficient) const;

    // The words of the inbreeding preference, which the notes beside the
    // coefficients repeat so that the user finds where to change it: the tab,
    // the label of the generations and each choice ("8 generations").
    static QString PreferenceTabTitle();
    static QString GenerationsLabel();
    static QString GenerationsText(int generations);
    // Beside a coefficient whose ancestry the limit cut: "Computed over 8
    // generations (File > Preferences > Inbreeding)."; empty without a limit.
    QString LimitNote() const;

    int m_Generations = kDefaultGenerations;
    int m_Decimals = kDefaultDecimals;
};

// The application's own settings, which the preferences edit and each new register
// copies. Created with the defaults; null before creation and after destruction.
void BioCreateInbreedingSettings();
CBioInbreedingSettings *BioGetInbreedingSettings();
// Loads or saves them in the sub-group "inbreeding" of the exchange's group.
void BioExchangeInbreedingSettings(const CCmnSettingsExchange &exchange);
void BioSetInbreedingSettings(const CBioInbreedingSettings &settings);
void BioDestroyInbreedingSettings();
