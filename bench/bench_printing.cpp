// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The category printout of a 2000-row Fuel table (a third of the notes
// wrapping) into a PDF file, against a bare painter on a PDF printer drawing
// the same texts, lines and boxes at the same places, taken from a recording
// of the printout.
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ColumnConfig.h"
#include "core/ColumnTitles.h"
#include "main_window/DerivedColumns.h"
#include "printing/CategoryPrintout.h"
#include "printing/PrinterSurface.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>
#include <tuple>
#include <vector>

using namespace odova;

namespace {

// Measures what the category printout costs beyond the drawing itself. One benchmark runs
// printCategoryTable through a PrinterSurface; the other first runs it once, untimed, through a
// TeeSurface, which forwards each drawing call to a real printer and notes it, then replays those
// notes with a QPainter. Both build their table in a PrintoutFixture before the loop and make a
// new printer inside it, so the cost of the PDF file counts on both sides. The printout date is
// fixed and the same in both, so both draw the same pages.
constexpr int kRows = 2000;

// The printout's operations, drawn on the printer and written down.
class TeeSurface : public PrintSurface {
public:
    // Text uses x, y, text and font, with y at the top of the text; Line and Box use both points;
    // Page uses none of the fields.
    struct Op {
        enum Kind { Text, Line, Box, Page } kind;
        int x, y, x2, y2;
        QString text;
        QFont font;
    };

    explicit TeeSurface(PrinterSurface& printer) : m_printer(printer) {}

    int pageWidth() const override { return m_printer.pageWidth(); }
    int pageHeight() const override { return m_printer.pageHeight(); }
    QString fontName() const override { return m_printer.fontName(); }
    // The font copy is refreshed only when the printer accepts the name. As track() returns true,
    // the result is the printer's own answer.
    bool setFontName(const QString& name) override { return m_printer.setFontName(name) && track(); }
    double fontSize() const override { return m_printer.fontSize(); }
    bool setFontSize(double points) override { return m_printer.setFontSize(points) && track(); }
    void setBold(bool bold) override
    {
        m_printer.setBold(bold);
        track();
    }
    void setUnderline(bool underline) override
    {
        m_printer.setUnderline(underline);
        track();
    }
    int textWidth(const QString& text) override { return m_printer.textWidth(text); }
    int textHeight() override { return m_printer.textHeight(); }
    void drawText(int x, int y, const QString& text) override
    {
        m_printer.drawText(x, y, text);
        // The font goes with each text because font changes are not recorded as operations of
        // their own, so the replay learns of them only here.
        ops.push_back({Op::Text, x, y, 0, 0, text, m_font});
    }
    void drawLine(int x1, int y1, int x2, int y2) override
    {
        m_printer.drawLine(x1, y1, x2, y2);
        ops.push_back({Op::Line, x1, y1, x2, y2, {}, {}});
    }
    void fillBox(int x1, int y1, int x2, int y2) override
    {
        m_printer.fillBox(x1, y1, x2, y2);
        ops.push_back({Op::Box, x1, y1, x2, y2, {}, {}});
    }
    void newPage() override
    {
        m_printer.newPage();
        ops.push_back({Op::Page, 0, 0, 0, 0, {}, {}});
    }
    void endJob() override { m_printer.endJob(); }

    std::vector<Op> ops;

private:
    // Takes the font back from the printer rather than building it here, so the recording has the
    // font actually drawn with. It returns true so that it can end the && of the setters.
    bool track()
    {
        m_font = m_printer.font();
        return true;
    }

    // Not owned: the printer surface must outlive this one.
    PrinterSurface& m_printer;
    QFont m_font;
};

// Rows 3, 6 and so on up to 1998 get the long text, 666 of the 2000. The row number in it makes
// each long text different.
QString note(int row)
{
    if (row % 3 == 0)
        return QString("Replaced the wiper blades, topped up the anti-freeze and checked all tyres, row %1")
            .arg(row);
    return "Shell, Main St.";
}

// Fills the table in memory, with no data file, so neither benchmark depends on loading.
struct PrintoutFixture {
    PrintoutFixture()
    {
        Settings& settings = state.settings;
        settings.setEntry(entry::VehicleName, "Bench car");
        settings.setEntry(entry::VehicleType, "Mile");
        settings.setEntry(74, "1");
        settings.setEntry(75, "1");
        SetColumnLayout(state.columns);
        SetAllDefaultPrintWidths(state.columns);
        BuildColumnTitles(settings, state.titles);
        state.currentCategory = category::Fuel;
        for (int row = 1; row <= kRows; ++row) {
            // Row 1 gives 2/2/2024 with readings 10310 and 10620, and row 2 starts at 10620, where
            // row 1 ended. The day stays within 1 to 28, so each date exists in any month.
            const QStringList cells{QString("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1),
                                    QString::number(10000 + row * 310),
                                    QString::number(10310 + row * 310),
                                    "38.45",
                                    "3.199",
                                    note(row)};
            for (int column = 1; column <= 6; ++column)
                state.table.setCell(column, row, CellValue::fromText(cells[column - 1]));
        }
    }

    // The function captures this and reads the state when called, so the fixture must outlive the
    // printout. A cell without a text becomes an empty string.
    CategoryPrintout printout() const
    {
        return {kRows, [this](int row, int column, QDate today) {
                    return CellText(state, row, column, today).value_or(QString());
                }};
    }

    // Setting a file name sends the output to a file instead of a device. The file lies in the
    // fixture's temporary directory and goes with it; a later pass with the same name writes over
    // it.
    std::unique_ptr<QPrinter> pdfPrinter(const QString& name) const
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(dir.filePath(name));
        return printer;
    }

    QTemporaryDir dir;
    AppState state;
};

void PrintFuelTableToPdf(benchmark::State& bench)
{
    PrintoutFixture fixture;
    const CategoryPrintout printout = fixture.printout();
    for (auto _ : bench) {
        // Made anew in each pass, so opening the file and closing it down are timed. The surface
        // is declared after the printer and so is destroyed before it.
        auto printer = fixture.pdfPrinter("printout.pdf");
        PrinterSurface surface(*printer);
        printCategoryTable(surface, fixture.state, printout, QDate(2024, 6, 15));
    }
}

void PaintRecordedPrintout(benchmark::State& bench)
{
    PrintoutFixture fixture;
    auto recordingPrinter = fixture.pdfPrinter("recorded.pdf");
    PrinterSurface printerSurface(*recordingPrinter);
    TeeSurface tee(printerSurface);
    printCategoryTable(tee, fixture.state, fixture.printout(), QDate(2024, 6, 15));
    // The operations are complete before the loop starts, so the timed part does no layout and
    // asks for no cell texts.
    const std::vector<TeeSurface::Op> ops = tee.ops;
    for (auto _ : bench) {
        auto printer = fixture.pdfPrinter("bare.pdf");
        // Declared after the printer, so it ends its painting before the printer is destroyed.
        QPainter painter(printer.get());
        // The resolution is in dots per inch, so 1440 recorded units make one inch: at 1200 dots
        // per inch the scale is 0.833, and 1440 units become 1200 dots.
        const double scale = printer->resolution() / 1440.0;
        painter.scale(scale, scale);
        // The pen width is in recorded units and is scaled with the rest: 5 units are about 4.2
        // dots at 1200 dots per inch.
        painter.setPen(QPen(Qt::black, 5));
        for (const TeeSurface::Op& op : ops) {
            switch (op.kind) {
            case TeeSurface::Op::Text:
                painter.setFont(op.font);
                // QPainter places text by its baseline while the recorded y is the top, so the
                // ascent is added. The font must be set first, as the metrics are those of the
                // painter's current font.
                painter.drawText(QPointF(op.x, op.y + painter.fontMetrics().ascent()), op.text);
                break;
            case TeeSurface::Op::Line:
                painter.drawLine(op.x, op.y, op.x2, op.y2);
                break;
            case TeeSurface::Op::Box:
                // QRect counts both corner points as inside, so 10 to 20 is 11 units wide.
                // normalized() swaps corners given in reverse, which would otherwise make a
                // rectangle of negative size.
                painter.fillRect(QRect(QPoint(op.x, op.y), QPoint(op.x2, op.y2)).normalized(), Qt::black);
                break;
            case TeeSurface::Op::Page:
                // The painter stays open across pages, so the scale and the pen are set only once.
                printer->newPage();
                break;
            }
        }
    }
}

// Exists for its initialiser, which registers the benchmarks during static initialisation. The
// names given to addRatio must be spelled exactly as those registered.
const bool registered = [] {
    benchmark::RegisterBenchmark("PrintFuelTableToPdf", PrintFuelTableToPdf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PaintRecordedPrintout", PaintRecordedPrintout)
        ->Unit(benchmark::kMillisecond);
    addRatio("Category printout to PDF", "PrintFuelTableToPdf", "PaintRecordedPrintout", 1.5,
             "a bare painter on a PDF printer drawing the texts, lines and boxes of a recording of the "
             "printout at the same places.");
    return true;
}();

} // namespace
