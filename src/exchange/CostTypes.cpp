// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CostTypes.h"

#include "core/Categories.h"
#include "exchange/CsvFields.h"

#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace odova::exchange {

namespace {

// Finds the expense table for a type of cost, either from words in its name or from a numeric id.
// For a name, costCategory folds it, splits it into words and tries the tables in the order of
// kTableWords, where the first match wins. The folded word lists are built on the first call and
// shared by later ones. The id goes through a plain switch that uses none of this.
constexpr int kInsurance = 4;
constexpr int kLicense = 5;
constexpr int kPurchase = 6;
constexpr int kCleaning = 7;

struct TableWords {
    int category;
    std::initializer_list<const char*> words; // UTF-8
};

// In the order they are tried: "revisione" (the Italian inspection) before
// "revision" (the Spanish and French service); the German "Inspektion" is
// a service. Words of five letters or more are found anywhere in a type's
// name (German joins its words), shorter ones only as a word of their own
// ("MOT", not "motorway").
const TableWords kTableWords[] = {
    {kInsurance,
     {"insurance", "seguro", "assurance", "assicuraz", "versicherung", "страхов", "осаго", "каско"}},
    {kLicense, {"registration", "registro",
                "registo",      "matricul",
                "immatricol",   "zulassung",
                "регистрац",    "license",
                "licence",      "licencia",
                "licenza",      "licenciamento",
                "tax",          "taxe",
                "taxes",        "impuesto",
                "imposto",      "imposta",
                "tassa",        "bollo",
                "steuer",       "налог",
                "пошлин",       "ipva",
                "vignette",     "carte grise",
                "inspection",   "inspección",
                "inspeção",     "vistoria",
                "revisione",    "contrôle technique",
                "tüv",          "hauptuntersuchung",
                "itv",          "mot",
                "техосмотр"}},
    {category::Repairs, {"repair", "repar", "ripar", "conserto", "ремонт"}},
    {kCleaning,
     {"wash", "carwash", "washing", "clean", "lavage", "nettoyage", "lavado", "limpieza", "lavagem",
      "limpeza", "lavaggio", "pulizia", "wäsche", "wasch", "reinigung", "мойка", "мойки", "чистк"}},
    {kPurchase,
     {"purchase", "compra", "achat", "acquisto", "kauf", "autokauf", "financ", "finanz", "leasing", "кредит",
      "покупк", "лизинг"}},
    {category::Maintenance,
     {"service",   "servic",    "serviz",     "maintenance", "mantenimiento", "manutenção", "manutenzione",
      "entretien", "wartung",   "inspektion", "oil",         "olio",          "óleo",       "aceite",
      "huile",     "ölwechsel", "vidange",    "tagliando",   "revisão",       "revision",   "filter",
      "filtro",    "filtre",    "tire",       "tires",       "tyre",          "tyres",      "pneu",
      "pneus",     "neumático", "reifen",     "обслуживан",  "сервис",        "масла",      "масло",
      "фильтр",    "шин",       "шины",       "шиномонтаж"}},
};

// Measured on the folded word. "kauf" has four letters and must stand alone, so "autokauf" needs
// its own entry; "clean" has five and is also found inside "cleaning".
constexpr qsizetype kWholeWordBelow = 5;

// The words of a name, each folded.
QStringList wordsOf(QStringView name)
{
    QStringList words;
    QString word;
    // Decomposing turns "ü" into "u" and a combining mark. The mark is neither added nor taken as
    // the end of a word, so "TÜV" gives the one word "tuv".
    for (const QChar c : name.toString().normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber()) {
            word += c.toCaseFolded();
        } else if (c.category() != QChar::Mark_NonSpacing && !word.isEmpty()) {
            // Runs only when a word has been gathered, so several separators in a row, as in "oil
            // - filter", add no empty words.
            words << word;
            word.clear();
        }
    }
    // The last word has no separator after it to store it.
    if (!word.isEmpty())
        words << word;
    return words;
}

// The words of each table, folded once.
struct FoldedWords {
    int category;
    QStringList words;
};

const std::vector<FoldedWords>& foldedTableWords()
{
    // Keeps the order of kTableWords, on which the result of costCategory depends.
    static const std::vector<FoldedWords> tables = [] {
        std::vector<FoldedWords> folded;
        for (const TableWords& table : kTableWords) {
            FoldedWords words{table.category, {}};
            for (const char* word : table.words)
                words.words << foldedName(QString::fromUtf8(word));
            folded.push_back(std::move(words));
        }
        return folded;
    }();
    return tables;
}

// All three arguments must be folded alike, since short words are compared for equality with the
// results of wordsOf. A phrase such as "carte grise" is long enough to be looked for in the whole
// name; it could never equal a single word.
bool holdsAny(const QString& folded, const QStringList& words, const QStringList& wanted)
{
    for (const QString& word : wanted) {
        if (word.size() < kWholeWordBelow ? words.contains(word) : folded.contains(word))
            return true;
    }
    return false;
}

} // namespace

// "Tire repair" holds words of two tables and goes to Repairs, which is tried before Maintenance.
// "Car wash" goes to kCleaning through the whole word "wash".
int costCategory(QStringView name)
{
    const QString folded = foldedName(name);
    const QStringList words = wordsOf(name);
    for (const FoldedWords& table : foldedTableWords()) {
        if (holdsAny(folded, words, table.words))
            return table.category;
    }
    // A name that matches no table still gets one, so the result is never 0 for want of a match.
    return category::LastExpense;
}

// Unlike costCategory, this can fail to find a table: an id not listed, such as 3, gives 0, while
// 5 and 7 to 9 are listed and go to the last table.
int fuelioCostCategory(int typeId)
{
    switch (typeId) {
    case 1:
    case 2:
        return category::Maintenance;
    case 4:
        return kLicense;
    case 6:
        return kCleaning;
    case 5:
    case 7:
    case 8:
    case 9:
        return category::LastExpense;
    default:
        return 0;
    }
}

} // namespace odova::exchange
