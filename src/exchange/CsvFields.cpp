// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvFields.h"

#include <QHash>
#include <initializer_list>
#include <utility>

namespace odova::exchange {

namespace {

// Tells what a CSV column holds and which unit it counts in from its header text alone. Names,
// headers and unit words all go through foldedName before they are compared, so the tables can be
// written in plain spelling. fieldNamed cuts the unit off the header, looks the rest up in a hash
// built once from the table of whole names, and only then tries the Russian stems. distanceUnitIn
// and volumeUnitIn take the part fieldNamed drops and match it against short word lists.
struct Names {
    CsvField field;
    std::initializer_list<const char*> names; // UTF-8
};

// Whole names, as other programs write their headers.
const Names kNames[] = {
    {CsvField::Date, {"Date", "Fuelup_Date", "Data", "Fecha", "Datum", "Дата"}},
    {CsvField::Odometer,
     {"Odometer", "Odo", "Odômetro", "Odómetro", "Odomètre", "Odometro", "Kilometrage", "Kilométrage",
      "Kilometerstand", "Tachostand", "Contachilometri", "Chilometraggio", "Quilometragem", "Kilometraje",
      "Mileage", "Одометр", "Пробег", "Показания одометра"}},
    {CsvField::StartOdometer, {"Start Odometer"}},
    {CsvField::Quantity,
     {"Gallons", "Liters", "Litres", "Quantity", "Qty", "FuelConsumed", "Volume", "Volumen", "Menge",
      "Litros", "Litri", "Quantità", "Quantidade", "Cantidad", "Quantité", "Объем", "Объём", "Литры",
      "Количество"}},
    {CsvField::Cost,
     {"Cost",         "Total Cost",   "Total Price",     "Total",         "Amount",        "Valor total",
      "Custo total",  "Costo total",  "Coste total",     "Coût total",    "Montant total", "Montant",
      "Costo totale", "Spesa totale", "Importo totale",  "Importe total", "Gesamtkosten",  "Gesamtbetrag",
      "Kosten",       "Betrag",       "Общая стоимость", "Стоимость",     "Сумма",         "Итого"}},
    {CsvField::Price,
     {"Price", "Price per unit", "Unit price", "Preço", "Precio", "Prix", "Prezzo", "Preis", "Цена"}},
    {CsvField::Notes,
     {"Notes",         "Note",        "Comments",   "Comment",   "Observação",  "Observações",
      "Observaciones", "Notas",       "Nota",       "Remarques", "Remarque",    "Commentaire",
      "Commentaires",  "Annotazioni", "Notizen",    "Notiz",     "Bemerkungen", "Bemerkung",
      "Anmerkungen",   "Примечание",  "Примечания", "Заметки",   "Заметка",     "Комментарий"}},
    {CsvField::Partial, {"Partial", "Is Partial", "Partial Fuel Up"}},
    {CsvField::FillToFull,
     {"IsFillToFull", "Full", "Full Tank", "Tank Full", "Tank filled", "Tank filled up", "Filled up",
      "Completou o tanque", "Tanque cheio", "Tanque lleno", "Lleno", "Plein", "Réservoir plein", "Pieno",
      "Serbatoio pieno", "Vollgetankt", "Tank voll", "Полный бак", "Бак полный"}},
    {CsvField::Missed, {"Missed", "Missed Fuel Up", "Missed Fill Up"}},
    {CsvField::Description,
     {"Description", "Descripción", "Descrição", "Beschreibung", "Descrizione", "Описание"}},
    {CsvField::Mechanic,
     {"Mechanic", "Place", "Vendor", "Garage", "Workshop", "Local", "Lugar", "Lieu", "Luogo", "Ort",
      "Werkstatt", "Oficina", "Taller", "Officina", "Место", "Мастерская"}},
    {CsvField::DueDate, {"Due Date"}},
    {CsvField::DueOdometer, {"Due Odometer", "Due Reading"}},
    {CsvField::Kind,
     {"Category",
      "Type",
      "Type of service",
      "Type of expense",
      "Tipo de serviço",
      "Tipo de despesa",
      "Tipo de servicio",
      "Tipo de gasto",
      "Type de service",
      "Type de dépense",
      "Tipo di servizio",
      "Tipo di spesa",
      "Serviceart",
      "Ausgabenart",
      "Art",
      "Typ",
      "Тип",
      "Тип услуги",
      "Тип расхода",
      "Тип обслуживания",
      "Вид расхода",
      "Вид услуги"}},
};

// Russian headers are long phrases; a few stems stand for the rest.
const std::pair<const char*, CsvField> kRussianStems[] = {
    {"одометр", CsvField::Odometer}, {"пробег", CsvField::Odometer},  {"стоимост", CsvField::Cost},
    {"примечан", CsvField::Notes},   {"заметк", CsvField::Notes},     {"коммент", CsvField::Notes},
    {"тип", CsvField::Kind},         {"полныи", CsvField::FillToFull}};

const QHash<QString, CsvField>& namedFields()
{
    // Built on the first call and kept for the life of the program, so the folding of the whole
    // table is paid for once.
    static const QHash<QString, CsvField> fields = [] {
        QHash<QString, CsvField> byName;
        for (const Names& names : kNames) {
            // Spellings that differ only in accents fold to one key: "Odômetro" and "Odómetro"
            // both become "odometro". insert replaces an earlier entry, so a name put under two
            // fields would go to the later one.
            for (const char* name : names.names)
                byName.insert(foldedName(QString::fromUtf8(name)), names.field);
        }
        return byName;
    }();
    return fields;
}

// The name before a unit: "Odometer (km)" and "Price / L" are named
// "Odometer" and "Price"; "L/100Km" keeps its slash.
QStringView nameOf(QStringView header)
{
    // The earlier of the bracket and " /" ends the name: "Price / L (net)" gives "Price", and so
    // does "Price (EUR / L)". With neither, both searches give -1 and the header is kept whole.
    qsizetype end = header.indexOf(u'(');
    const qsizetype slash = header.indexOf(QLatin1String(" /"));
    if (end < 0 || (slash >= 0 && slash < end))
        end = slash;
    return end < 0 ? header : header.left(end);
}

// The word in brackets or after a slash, folded.
QString unitWord(QStringView header)
{
    // A bracket is preferred to a slash, and here a slash needs no blank before it. All that
    // follows is folded into one word: "Odometer (km)" gives "km", but "Price (EUR / L)" gives
    // "eurl", which no unit list holds.
    qsizetype at = header.indexOf(u'(');
    if (at < 0)
        at = header.indexOf(u'/');
    return at < 0 ? QString() : foldedName(header.mid(at));
}

// The word must be folded already; only the candidates are folded here. Whole words are compared,
// so "kmh" does not pass for "km".
bool isOneOf(const QString& word, std::initializer_list<const char*> words)
{
    for (const char* candidate : words) {
        if (word == foldedName(QString::fromUtf8(candidate)))
            return true;
    }
    return false;
}

} // namespace

// Decomposing first splits "ô" into "o" and a combining mark, which is neither letter nor number
// and so drops out with blanks and punctuation. Russian "й" becomes "и" and "ё" becomes "е" in the
// same way. Text without letters or digits gives an empty name.
QString foldedName(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString name;
    name.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber())
            name += c;
    }
    return name.toCaseFolded();
}

// Whole names go first, so a stem never overrides the table. A stem must open the name: "Пробег,
// км" folds to "пробегкм", is no whole name, and is an odometer by "пробег". The first stem that
// fits decides, so their order counts where two could fit.
std::optional<CsvField> fieldNamed(QStringView header)
{
    const QString name = foldedName(nameOf(header));
    const auto known = namedFields().constFind(name);
    if (known != namedFields().cend())
        return *known;
    for (const auto& [stem, field] : kRussianStems) {
        if (name.startsWith(foldedName(QString::fromUtf8(stem))))
            return field;
    }
    return std::nullopt;
}

// Only the word after the bracket or slash counts, so a bare "Kilometerstand" gives Native
// although its name speaks of kilometres.
DistanceUnit distanceUnitIn(QStringView header)
{
    const QString word = unitWord(header);
    if (isOneOf(word, {"km", "kilometers", "kilometres", "км"}))
        return DistanceUnit::Kilometre;
    if (isOneOf(word, {"mi", "miles", "миль", "ми"}))
        return DistanceUnit::Mile;
    return DistanceUnit::Native;
}

VolumeUnit volumeUnitIn(QStringView header)
{
    const QString word = unitWord(header);
    if (isOneOf(word, {"l", "liters", "litres", "л", "литров", "литры"}))
        return VolumeUnit::Litre;
    // A gallon with no country named is a US one; "(Imp. gal)" folds to "impgal" and is told apart
    // below.
    if (isOneOf(word, {"gal", "gallons", "usgal", "гал"}))
        return VolumeUnit::UsGallon;
    if (isOneOf(word, {"impgal", "ukgal"}))
        return VolumeUnit::ImperialGallon;
    return VolumeUnit::Native;
}

} // namespace odova::exchange
