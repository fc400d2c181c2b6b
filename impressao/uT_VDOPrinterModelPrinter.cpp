/*
 * Collects printed text into pages and turns them into one raw byte job for a dot-matrix printer.
 * T_VDOPrinterModelPrinter gathers the current line in FText, with FLinha as its zero-based
 * number, and passes it to TVDOCaPrinter::Escrever when another line is addressed or the page or
 * document ends. TVDOCaPrinter stores the lines with the style set at that moment, and Terminar
 * builds the bytes and queues them, after the preview if that is on. Paginas gives the same lines
 * as plain text for the preview and the TXT and PDF files.
 */
#include "impressao/uT_VDOPrinterModelPrinter.h"
#include <QRegularExpression>

#include "impressao/TFilaImpressaoRaw.h"
#include "impressao/TPortaPreviewImpressao.h"
#include "impressao/uGerarArquivoPagina.h"
#include "rtl/Windows1252.h"

namespace {
constexpr char ESC = 0x1B;
}

void TVDOCaPrinter::Iniciar()
{
    FPaginas.clear();
    Comandos.clear();
    // Set before AbrirPagina: its callback may write, and Escrever on a closed document would call
    // Iniciar again without end.
    FAberto = true;
    AbrirPagina();
}

void TVDOCaPrinter::AbrirPagina()
{
    // The page is added before the callback runs, so a header written there lands on the new page.
    FPaginas.append(QList<TLinha>());
    if (AoNovaPagina)
        AoNovaPagina();
}

void TVDOCaPrinter::Escrever(int pColuna, const QString &pTexto)
{
    if (!FAberto)
        Iniciar();
    // With Linhas 66 the 67th line opens a new page; Linhas at 0 or below turns the automatic
    // break off.
    if (Linhas > 0 && FPaginas.last().size() >= Linhas)
        AbrirPagina();  // the component's automatic new page
    TLinha l;
    l.Texto = pColuna > 0 ? QString(pColuna, QLatin1Char(' ')) + pTexto : pTexto;
    l.Estilo = Estilo;
    FPaginas.last().append(l);
}

void TVDOCaPrinter::NovaPagina()
{
    if (!FAberto)
        Iniciar();
    AbrirPagina();
}

QList<QStringList> TVDOCaPrinter::Paginas() const
{
    QList<QStringList> r;
    for (const QList<TLinha> &p : FPaginas) {
        QStringList l;
        for (const TLinha &t : p)
            l << t.Texto;
        r << l;
    }
    return r;
}

// Each line switches its style on and off again, so no style carries over to the next. The left
// margin is added here only, so Paginas shows the lines without it.
QByteArray TVDOCaPrinter::Trabalho() const
{
    QByteArray r;
    r += ESC;
    r += '@';
    switch (Pitch) {  // pitch: 10, 12, condensed 17 or 20, expanded 5 characters per inch
    case TTamanhoFonte::S12cpp:
        r += QByteArray("\x1bM", 2);
        break;
    case TTamanhoFonte::S17cpp:
    case TTamanhoFonte::S15cpp:
        r += QByteArray("\x1bP\x0f", 3);
        break;
    case TTamanhoFonte::S20cpp:
        r += QByteArray("\x1bM\x0f", 3);
        break;
    case TTamanhoFonte::S05cpp:
        r += QByteArray("\x1bP\x1bW\x01", 5);
        break;
    default:
        r += QByteArray("\x1bP", 2);
    }
    r += Lpp == TTamanhoQteLPP::oito ? QByteArray("\x1b" "0", 2) : QByteArray("\x1b" "2", 2);
    r += Comandos;
    for (int p = 0; p < FPaginas.size(); ++p) {
        for (const TLinha &l : FPaginas.at(p)) {
            // The literal is split after \x1b because E, F and the digits would otherwise be read
            // as part of the hex escape.
            if (l.Estilo & Negrito)
                r += QByteArray("\x1b" "E", 2);
            if (l.Estilo & Italico)
                r += QByteArray("\x1b" "4", 2);
            if (l.Estilo & Sublinhado)
                r += QByteArray("\x1b-\x01", 3);
            r += ToWindows1252(QString(MargemEsquerda, QLatin1Char(' ')) + l.Texto);
            if (l.Estilo & Negrito)
                r += QByteArray("\x1b" "F", 2);
            if (l.Estilo & Italico)
                r += QByteArray("\x1b" "5", 2);
            // The explicit length of 3 keeps the closing zero byte, which would otherwise end the
            // string.
            if (l.Estilo & Sublinhado)
                r += QByteArray("\x1b-\x00", 3);
            r += "\r\n";
        }
        r += '\f';
    }
    return r;
}

bool TVDOCaPrinter::Terminar()
{
    // A document that was never opened, or has already ended, sends nothing.
    if (!FAberto)
        return false;
    FAberto = false;
    // Works on a copy, so Impressora keeps its value when the preview answers false.
    QString lImpressora = Impressora;
    if (Preview && !TPortaPreviewImpressao::PreviewMatricial(Titulo, Paginas(), lImpressora)) {
        FPaginas.clear();
        return false;
    }
    Impressora = lImpressora;
    // The bytes must be built before the pages and codes are cleared.
    const QByteArray lTrabalho = Trabalho();
    FPaginas.clear();
    Comandos.clear();
    TFilaImpressaoRaw::Enviar(lTrabalho, Impressora, Titulo.isEmpty() ? QStringLiteral("Zelnar") : Titulo, Copias);
    return true;
}

void TVDOCaPrinter::Cancelar()
{
    FAberto = false;
    FPaginas.clear();
    Comandos.clear();
}

T_VDOPrinterModelPrinter::T_VDOPrinterModelPrinter(TComponent *AOwner, TChave pChave, bool pShowDialog)
    : TPrinter(AOwner, pChave, pShowDialog), FPrinter(std::make_unique<TVDOCaPrinter>())
{
    FPrinter->Preview = true;
    FPrinter->Dialogo = pShowDialog;
    // NewPage() is asked at each page, so a handler set after construction still runs.
    FPrinter->AoNovaPagina = [this] {
        if (NewPage())
            NewPage()();
    };
}

T_VDOPrinterModelPrinter::~T_VDOPrinterModelPrinter() = default;

void T_VDOPrinterModelPrinter::SetPrinterbyName(const QString &pString)
{
    // A blank name leaves the printer chosen earlier in place.
    if (!pString.trimmed().isEmpty())
        FPrinter->Impressora = pString;
}

void T_VDOPrinterModelPrinter::SetPreview(bool pPreview)
{
    FPrinter->Preview = pPreview;
    FPrinter->Dialogo = pPreview;
}

void T_VDOPrinterModelPrinter::Abrir()
{
    // Reset before Iniciar, whose first page may already print a header through Imp.
    FLinha = 0;
    FText.clear();
    FPrinter->Iniciar();
}

// pColuna counts from 1. Text starting left of the end of FText cuts off the rest: "ABCDEF" with
// "X" at column 3 becomes "ABX", while "AB" with "X" at column 5 becomes "AB  X".
void T_VDOPrinterModelPrinter::Colocar(int pColuna, const QString &pText)
{
    const int a = qMax(0, pColuna - 1);
    if (FText.size() < a)
        FText += QString(a - FText.size(), QLatin1Char(' '));
    else if (FText.size() > a)
        FText.truncate(a);
    FText += pText;
}

void T_VDOPrinterModelPrinter::EntregarLinha()
{
    FPrinter->Escrever(0, FText);
}

void T_VDOPrinterModelPrinter::IrParaLinha(int pLinha, bool pRecuoEmBranco)
{
    EntregarLinha();
    // The skipped lines go out blank: an item at line 10 lands on the form's line 10.
    for (int i = FLinha + 2; i < pLinha; ++i)
        FPrinter->Escrever(0, QString());
    // A lower line number on the same page leaves k one-space lines, as the device did.
    const int k = FLinha - pLinha + 1;
    if (pRecuoEmBranco && k > 1)
        for (int i = 0; i < k; ++i)
            FPrinter->Escrever(0, QStringLiteral(" "));
    FText.clear();
    FLinha = pLinha - 1;
}

void T_VDOPrinterModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    // \r\n comes first in the pattern so that it counts as one break, not two. The pieces go
    // straight to the component and leave FText and FLinha as they are.
    const QStringList lPartes = pText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lPartes.size() >= 2) {
        for (int i = 0; i < lPartes.size(); ++i)
            FPrinter->Escrever(i == 0 ? pColuna : 0, lPartes.at(i));
        return;
    }
    if (pLinha != FLinha + 1)
        IrParaLinha(pLinha, false);
    // Set after IrParaLinha, which delivers the previous line under its own style.
    FPrinter->Estilo = TVDOCaPrinter::Normal;
    Colocar(pColuna, pText);
}

void T_VDOPrinterModelPrinter::ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int)
{
    using F = TGenericoTipoFonte;
    quint8 lEstilo = 0;
    if (Contem(pFonte, F::negrito))
        lEstilo |= TVDOCaPrinter::Negrito;
    if (Contem(pFonte, F::italico))
        lEstilo |= TVDOCaPrinter::Italico;
    if (Contem(pFonte, F::sublinhado))
        lEstilo |= TVDOCaPrinter::Sublinhado;
    // On the same line the styles add up, since a style holds for the whole line; on another line
    // the old one is delivered first and the style starts afresh.
    if (pLinha == FLinha + 1) {
        FPrinter->Estilo |= lEstilo;
    } else {
        IrParaLinha(pLinha, true);
        FPrinter->Estilo = lEstilo;
    }
    Colocar(pColuna, pText);
}

// Goes out at once as a line of its own, ahead of text still held in FText, and does not move
// FLinha.
void T_VDOPrinterModelPrinter::ImpDir(int, int pColuna, int, const QString &pText, TGenericofonte pFonte)
{
    using F = TGenericoTipoFonte;
    if (Contem(pFonte, F::negrito))
        FPrinter->Estilo = TVDOCaPrinter::Negrito;
    if (Contem(pFonte, F::italico))
        FPrinter->Estilo = TVDOCaPrinter::Italico;
    if (Contem(pFonte, F::sublinhado))
        FPrinter->Estilo = TVDOCaPrinter::Sublinhado;
    FPrinter->Escrever(pColuna, pText);
    FPrinter->Estilo = TVDOCaPrinter::Normal;
}

// Call it after Abrir, as Iniciar empties Comandos. "27 300 64" adds only the bytes 27 and 64.
void T_VDOPrinterModelPrinter::ImpASCII(int, int, const QString &pText)
{
    // A code that is not a byte is no code at all: it is left out rather than sent as another.
    const QStringList lCodigos = pText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &c : lCodigos) {
        bool lOk = false;
        const int b = c.toInt(&lOk);
        if (lOk && b >= 0 && b <= 255)
            FPrinter->Comandos += char(b);
    }
}

void T_VDOPrinterModelPrinter::Novapagina()
{
    // Runs while FText and FLinha still belong to the old page, so a footer can be placed by line
    // number.
    if (BeforeNewPage())
        BeforeNewPage()();
    // The footer's last line stays on its page, and line numbers restart on the new one.
    if (!FText.isEmpty())
        EntregarLinha();
    // Cleared before NovaPagina, whose callback may start collecting the new page's header.
    FText.clear();
    FLinha = 0;
    FPrinter->NovaPagina();
}

void T_VDOPrinterModelPrinter::Fechar()
{
    // The last line is still in FText, and the job is built only from lines the component holds.
    if (!FText.isEmpty())
        EntregarLinha();
    FText.clear();
    FLinha = 0;
    FPrinter->Terminar();
}

void T_VDOPrinterModelPrinter::Abortar()
{
    FPrinter->Cancelar();
    FText.clear();
    FLinha = 0;
}

QList<QStringList> T_VDOPrinterModelPrinter::Encerrar()
{
    if (!FText.isEmpty())
        EntregarLinha();
    FText.clear();
    FLinha = 0;
    // The pages are copied out before Cancelar empties them.
    const QList<QStringList> lPaginas = FPrinter->Paginas();
    FPrinter->Cancelar();
    return lPaginas;
}

// The document ends here, so a Fechar straight afterwards sends no job.
void T_VDOPrinterModelPrinter::gerarTXT(const QString &pPathName)
{
    TGerarArquivoPagina::GravarTXT(Encerrar(), pPathName);
}

void T_VDOPrinterModelPrinter::gerarPDF(const QString &pPathName)
{
    const QString lTitulo = FPrinter->Titulo;
    TGerarArquivoPagina::GravarPDF(Encerrar(), lTitulo, pPathName);
}
