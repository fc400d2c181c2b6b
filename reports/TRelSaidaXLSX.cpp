/*
 * Writes a report to an XLSX workbook with a single sheet, either as a grid rebuilt from text
 * positions or as typed export rows. Grade clusters left edges into columns over the whole
 * document and baselines into rows page by page, then writes each cell as a number when its text
 * reads as one. TPlanilha owns the libxlsxwriter workbook. Both public methods fill it, call
 * Fechar to write the file and, on any exception, mark it with Falhou so that its destructor
 * deletes the output.
 */
#include "reports/TRelSaidaXLSX.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <xlsxwriter.h>

#include "SysUtils.h"
#include "reports/TRelDocumento.h"
#include "uT_TipoComumException.h"

namespace {

// Owns one workbook and its sheet. The sheet and the formats belong to the workbook, so neither
// they nor the writing methods may be used after Fechar.
class TPlanilha {
public:
    explicit TPlanilha(const QString &pArquivo) : FArquivo(pArquivo)
    {
        // libxlsxwriter writes through a temporary file of its own beside the target.
        FNome = QFile::encodeName(pArquivo);
        FLivro = workbook_new(FNome.constData());
        if (!FLivro)
            throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(pArquivo));
        FFolha = workbook_add_worksheet(FLivro, nullptr);
    }
    ~TPlanilha()
    {
        if (FLivro)
            workbook_close(FLivro);  // after a failure: the half-written file is removed below
        // Comes after the close because workbook_close is what writes the file; removing it
        // earlier would let the close create it again.
        if (FFalhou)
            QFile::remove(FArquivo);
    }
    void Fechar()
    {
        const lxw_error e = workbook_close(FLivro);
        // workbook_close frees the workbook even when it reports an error, so the pointer is
        // cleared before the throw and the destructor can't close it twice.
        FLivro = nullptr;
        if (e != LXW_NO_ERROR) {
            FFalhou = true;
            throw EFCreateError(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(FArquivo, QString::fromUtf8(lxw_strerror(e))));
        }
    }
    void Falhou() { FFalhou = true; }

    // Returns one shared format per combination of attributes, so cells that look alike don't each
    // add a format to the workbook. A size of 0, black, an alignment of -1 and an empty number
    // format leave the library's defaults.
    lxw_format *Formato(bool pNegrito, bool pItalico, double pTamanho, QRgb pCor, int pAlinhamento, const QString &pNumero)
    {
        const QString lChave = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                   .arg(pNegrito)
                                   .arg(pItalico)
                                   .arg(pTamanho)
                                   .arg(pCor)
                                   .arg(pAlinhamento)
                                   .arg(pNumero);
        if (lxw_format *f = FFormatos.value(lChave))
            return f;
        lxw_format *f = workbook_add_format(FLivro);
        if (pNegrito)
            format_set_bold(f);
        if (pItalico)
            format_set_italic(f);
        if (pTamanho > 0)
            format_set_font_size(f, pTamanho);
        // The mask drops the alpha byte that QRgb carries: opaque black, 0xff000000, counts as 0
        // and keeps the default colour.
        if ((pCor & 0xffffff) != 0)
            format_set_font_color(f, lxw_color_t(pCor & 0xffffff));
        if (pAlinhamento >= 0)
            format_set_align(f, uint8_t(pAlinhamento));
        if (!pNumero.isEmpty())
            format_set_num_format(f, pNumero.toUtf8().constData());
        FFormatos.insert(lChave, f);
        return f;
    }

    void Texto(int l, int c, const QString &t, lxw_format *f)
    {
        worksheet_write_string(FFolha, lxw_row_t(l), lxw_col_t(c), t.toUtf8().constData(), f);
    }
    void Numero(int l, int c, double v, lxw_format *f) { worksheet_write_number(FFolha, lxw_row_t(l), lxw_col_t(c), v, f); }
    void LarguraColuna(int c, double w) { worksheet_set_column(FFolha, lxw_col_t(c), lxw_col_t(c), w, nullptr); }
    void AlturaLinha(int l, double pontos) { worksheet_set_row(FFolha, lxw_row_t(l), pontos, nullptr); }
    lxw_worksheet *Folha() { return FFolha; }

private:
    QString FArquivo;
    QByteArray FNome;
    lxw_workbook *FLivro = nullptr;
    lxw_worksheet *FFolha = nullptr;
    QHash<QString, lxw_format *> FFormatos;
    bool FFalhou = false;
};

// A printed number in pt-BR ("1.234,56", "-10", "3,5") and its decimals.
bool NumeroImpresso(const QString &pTexto, double &pValor, int &pDecimais)
{
    // Dots are accepted only as thousands separators before groups of three digits, so "1.500"
    // reads as 1500 while "1.23" stays text.
    static const QRegularExpression kNumero(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,(\\d+))?$"));
    const QRegularExpressionMatch m = kNumero.match(pTexto.trimmed());
    if (!m.hasMatch())
        return false;
    QString lTexto = pTexto.trimmed();
    lTexto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool lOk = false;
    pValor = lTexto.toDouble(&lOk);
    // Group 4 holds the digits after the comma and is empty without one, so "3,5" gives 1 and
    // "-10" gives 0.
    pDecimais = int(m.captured(4).size());
    // Long digit strings are codes (barcodes, keys), not amounts.
    return lOk && m.captured(1).remove(QLatin1Char('.')).size() <= 12;
}

QString FormatoNumero(int pDecimais)
{
    // Number formats in the file use the US notation, and the spreadsheet shows the separators of
    // its own locale. Two decimals give "#,##0.00".
    return pDecimais == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(pDecimais, QLatin1Char('0'));
}

// Positions closer than pTolerancia fall in one cluster; returns each value's cluster.
std::vector<double> Agrupar(std::vector<double> pValores, double pTolerancia)
{
    // The result holds the first value of each cluster in ascending order, not one entry per
    // input. Distance counts from that first value: with a tolerance of 1.5, the values 10, 11 and
    // 12 give 10 and 12.
    std::sort(pValores.begin(), pValores.end());
    std::vector<double> lGrupos;
    for (double v : pValores)
        if (lGrupos.empty() || v - lGrupos.back() > pTolerancia)
            lGrupos.push_back(v);
    return lGrupos;
}

// Expects pGrupos from Agrupar with the same tolerance and v among the values it grouped.
int Indice(const std::vector<double> &pGrupos, double v, double pTolerancia)
{
    // The first start not below v - pTolerancia is v's own cluster, since the start before it lies
    // more than the tolerance away. With starts 10 and 12 and a tolerance of 1.5, the value 11
    // searches from 9.5 and finds 10.
    auto it = std::lower_bound(pGrupos.begin(), pGrupos.end(), v - pTolerancia);
    if (it == pGrupos.end())
        return int(pGrupos.size()) - 1;
    return int(it - pGrupos.begin());
}

void Grade(const TRelDocumento &pDocumento, TPlanilha &pPlanilha)
{
    constexpr double kToleranciaColuna = 1.5;
    constexpr double kToleranciaLinha = 1.0;
    // Left edges are gathered from every page before anything is written, so a column means the
    // same place throughout the sheet.
    std::vector<double> lEsquerdas;
    for (int p = 0; p < pDocumento.QuantidadePaginas(); ++p)
        for (const TRelComando &c : pDocumento.Pagina(p)->Comandos)
            if (c.Tipo == TRelComando::Texto)
                lEsquerdas.push_back(c.Ret.left());
    const std::vector<double> lColunas = Agrupar(lEsquerdas, kToleranciaColuna);
    // Column widths from the distance to the next column (Excel's unit is about 2 mm).
    for (size_t i = 0; i < lColunas.size(); ++i) {
        // The last column has no neighbour to measure against and takes 30 mm, which gives 15
        // units; columns 40 mm apart give 20.
        const double lLargura = i + 1 < lColunas.size() ? lColunas[i + 1] - lColunas[i] : 30;
        pPlanilha.LarguraColuna(int(i), std::max(2.0, lLargura / 2.0));
    }
    // Zero-based sheet row where the current page starts. If the first page fills rows 0 to 11,
    // the second starts at 13; a page without texts moves it by one.
    int lLinhaBase = 0;
    for (int p = 0; p < pDocumento.QuantidadePaginas(); ++p) {
        const auto lPagina = pDocumento.Pagina(p);
        std::vector<double> lBases;
        for (const TRelComando &c : lPagina->Comandos)
            if (c.Tipo == TRelComando::Texto)
                lBases.push_back(c.Origem.y());
        const std::vector<double> lLinhas = Agrupar(lBases, kToleranciaLinha);
        QHash<qint64, QString> lCelulas;
        QHash<qint64, const TRelComando *> lOrigem;
        for (const TRelComando &c : lPagina->Comandos) {
            if (c.Tipo != TRelComando::Texto)
                continue;
            const int l = Indice(lLinhas, c.Origem.y(), kToleranciaLinha);
            const int k = Indice(lColunas, c.Ret.left(), kToleranciaColuna);
            // Packs the row above the low 20 bits, which hold the column; the writing loop below
            // unpacks it the same way.
            const qint64 lChave = (qint64(l) << 20) | k;
            QString &lTexto = lCelulas[lChave];
            // Texts that land in the same cell are joined by a space in command order. Two numbers
            // joined this way, such as "10 20", no longer match as a number and are written as
            // text.
            lTexto += (lTexto.isEmpty() ? QString() : QStringLiteral(" ")) + pDocumento.TextoFinal(*lPagina, c);
            // The first text in a cell decides its font, colour and alignment. The pointers reach
            // into this page's commands and are used only within this pass.
            if (!lOrigem.contains(lChave))
                lOrigem.insert(lChave, &c);
        }
        // The hash gives cells in no particular order, which is fine because workbook_new keeps
        // the sheet in memory until the close.
        for (auto it = lCelulas.cbegin(); it != lCelulas.cend(); ++it) {
            const int l = int(it.key() >> 20);
            const int k = int(it.key() & 0xfffff);
            const TRelComando &c = *lOrigem.value(it.key());
            const QFont &f = lPagina->Fontes[size_t(c.Fonte)];
            // Left and justified texts get -1, which leaves the spreadsheet's own rule: text to
            // the left, numbers to the right.
            const int lAlinhamento = c.Alinhamento == TRelAlinhamento::Direita  ? LXW_ALIGN_RIGHT
                                     : c.Alinhamento == TRelAlinhamento::Centro ? LXW_ALIGN_CENTER
                                                                                : -1;
            double lValor = 0;
            int lDecimais = 0;
            if (NumeroImpresso(it.value(), lValor, lDecimais))
                pPlanilha.Numero(lLinhaBase + l, k, lValor,
                                 pPlanilha.Formato(f.bold(), f.italic(), f.pointSizeF(), c.Cor, lAlinhamento,
                                                   FormatoNumero(lDecimais)));
            else
                pPlanilha.Texto(lLinhaBase + l, k, it.value(),
                                pPlanilha.Formato(f.bold(), f.italic(), f.pointSizeF(), c.Cor, lAlinhamento, QString()));
        }
        // Pages follow one another with a blank row between them.
        lLinhaBase += int(lLinhas.size()) + 1;
    }
}

}  // namespace

void TRelSaidaXLSX::GravarPaginas(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    // Declared outside the try so that the handler can mark it before unwinding runs its
    // destructor.
    TPlanilha lPlanilha(pArquivo);
    try {
        Grade(pDocumento, lPlanilha);
        lPlanilha.Fechar();
    } catch (...) {
        lPlanilha.Falhou();
        throw;
    }
}

void TRelSaidaXLSX::GravarDados(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    // Without export fields there is nothing to type, so the page grid is written instead.
    if (pDocumento.CamposExportacao.isEmpty()) {
        GravarPaginas(pDocumento, pArquivo);
        return;
    }
    TPlanilha lPlanilha(pArquivo);
    try {
        lxw_format *lTitulo = lPlanilha.Formato(true, false, 0, 0, -1, QString());
        lxw_format *lData = lPlanilha.Formato(false, false, 0, 0, -1, QStringLiteral("dd/mm/yyyy"));
        lxw_format *lDataHora = lPlanilha.Formato(false, false, 0, 0, -1, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
        for (int c = 0; c < pDocumento.CamposExportacao.size(); ++c) {
            lPlanilha.Texto(0, c, pDocumento.CamposExportacao[c], lTitulo);
            lPlanilha.LarguraColuna(c, std::max<double>(10, pDocumento.CamposExportacao[c].size() + 2));
        }
        int l = 1;
        for (const auto &lLinha : pDocumento.LinhasExportacao) {
            for (size_t c = 0; c < lLinha.size(); ++c) {
                const Variant &v = lLinha[c];
                // The cell stays blank, but the column index still advances, so later values
                // remain under their titles.
                if (v.IsNull() || v.IsEmpty())
                    continue;
                if (v.VarType() == varDate) {
                    const double d = v.AsDouble();
                    // A whole number has no time of day and shows as a date alone; 45000.5 carries
                    // half a day and shows the time as well.
                    lPlanilha.Numero(l, int(c), d, d == std::floor(d) ? lData : lDataHora);
                } else if (VarIsNumeric(v) && v.VarType() != varBoolean) {
                    lPlanilha.Numero(l, int(c), v.AsDouble(), nullptr);
                } else {
                    lPlanilha.Texto(l, int(c), v.AsString(), nullptr);
                }
            }
            ++l;
        }
        lPlanilha.Fechar();
    } catch (...) {
        lPlanilha.Falhou();
        throw;
    }
}
