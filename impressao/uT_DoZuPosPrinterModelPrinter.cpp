/*
 * Builds a page as a grid of plain characters and prints it through TDOZuPosPrinter. Imp, ImpF and
 * ImpImg write into FStringList and record the formatting apart in FListTag, so the preview, TXT
 * and PDF outputs take the bare text while TextoComTags merges the tags in for the printer alone.
 * FinalizarPagina decides between a direct print and a preview first, and Fechar runs it before it
 * closes the port. Both lists describe the same page, so they must be emptied together through
 * Limpar. Testar stands outside this path, with its own printer object and no use of the buffer.
 */
#include "impressao/uT_DoZuPosPrinterModelPrinter.h"

#include <QDir>
#include <QImage>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Imagem.h"
#include "TPZ_Sistema.h"
#include "config/files/T_TerminalCfgIni.h"
#include "impressao/TPortaPreviewImpressao.h"
#include "impressao/uGerarArquivoPagina.h"

namespace {

// The text's own brackets stand aside while tags go in, so they count as visible columns.
constexpr QChar kMenor(0xE000), kMaior(0xE001);

// Reads one column of the TERMINAL row whose ID is the code in this machine's ini, so the printer
// settings belong to the terminal and not to the user.
Variant DoTerminal(const char *pColuna)
{
    return TBaseDadosPadrao::BD()->GetLookup(Variant(T_TerminalCfgIni::GetIniCodigo()), QStringLiteral("ID"),
                                             QStringLiteral("TERMINAL"), QString::fromLatin1(pColuna), QString(),
                                             nullptr, false);
}

bool Vazio(const Variant &v) { return v.IsNull() || v.IsEmpty(); }

// The picture scaled to 200 dots high, one bit a dot, as the file every print uses.
QString ConverterLogo(const QImage &pImagem)
{
    // An unreadable or absent picture ends here as an empty path, which Testar takes as having no
    // logo to print.
    if (pImagem.isNull())
        return QString();
    // The width follows the height in proportion: a 400x100 picture becomes 800x200. Going through
    // grey first lets the threshold turn each dot black or white by its brightness alone, without
    // a dither pattern.
    const QImage lMono = pImagem.scaledToHeight(200, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_Grayscale8)
                             .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const QString lArquivo = QDir(TPZ_Sistema::GetTempDir()).filePath(QStringLiteral("Converted_Logo.bmp"));
    return lMono.save(lArquivo, "BMP") ? lArquivo : QString();
}

// A fixed capitalised sample, fifteen characters, in each size of the test page.
const char *const kAmostra = "ZELNAR ERP TEST";

}  // namespace

T_DoZuPosPrinterModelPrinter::T_DoZuPosPrinterModelPrinter(TComponent *AOwner, TChave pChave, bool pShowDialog)
    : TPrinter(AOwner, pChave, pShowDialog), FPrinter(std::make_unique<TDOZuPosPrinter>())
{
}

T_DoZuPosPrinterModelPrinter::~T_DoZuPosPrinterModelPrinter() = default;

// Turns the stored type number into the driver's model by its distance from Dozu_Texto, so
// Dozu_Texto gives model 0 and the next type model 1. Both enums must therefore keep the same
// order with no gaps. When the number is out of range pModelo is left untouched.
bool T_DoZuPosPrinterModelPrinter::ModeloDoTipo(int pTipo, TDOZuPosPrinterModelo &pModelo)
{
    if (pTipo < int(TPrinterModeloTipo::Dozu_Texto) || pTipo > int(TPrinterModeloTipo::Dozu_EscSunmi))
        return false;
    pModelo = TDOZuPosPrinterModelo(pTipo - int(TPrinterModeloTipo::Dozu_Texto));
    return true;
}

// Writes text at a line and column, both counted from 1, over whatever is there. Missing lines are
// first added as blanks of FQtdColunas width.
void T_DoZuPosPrinterModelPrinter::Colocar(int pLinha, int pColuna, const QString &pText)
{
    while (FStringList.size() < pLinha)
        FStringList.append(QString(qMax(0, FQtdColunas), QLatin1Char(' ')));
    if (pLinha < 1 || pColuna < 1)
        return;
    QString &l = FStringList[pLinha - 1];
    // Pads up to the last column the text will fill. With 5 characters in the line, column 10 and
    // a text of 3, it adds 7 blanks to reach 12, and the loop then overwrites positions 10 to 12.
    if (l.size() < pColuna)
        l += QString(pColuna + pText.size() - 1 - l.size(), QLatin1Char(' '));
    const int lInicio = pColuna - 1;
    for (int i = 0; i < pText.size(); ++i) {
        // A text that starts inside the line but runs past its end makes the line longer; it is
        // neither cut nor wrapped.
        if (lInicio + i < l.size())
            l[lInicio + i] = pText.at(i);
        else
            l += pText.at(i);
    }
}

void T_DoZuPosPrinterModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    Colocar(pLinha, pColuna, pText);
    // The tag keeps the line counted from 0, to match the index in FStringList, but the column
    // counted from 1, as InserirTags counts.
    FListTag.append({pLinha - 1, pColuna, int(pText.size()), QStringLiteral("</fn>"), QString()});
}

void T_DoZuPosPrinterModelPrinter::ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte,
                                         int pTamanho)
{
    using F = TGenericoTipoFonte;
    Colocar(pLinha, pColuna, pText);
    // Normal text gets no tag at all, and this test comes first, so dozu_normal overrides any size
    // given with it.
    if (Contem(pFonte, F::dozu_normal))
        return;
    // The closing tag is placed by pTamanho and not by the text's length, so the format can cover
    // more or fewer columns than were written.
    TTags t{pLinha - 1, pColuna, pTamanho, QString(), QString()};
    // The largest of the four sizes wins.
    if (Contem(pFonte, F::dozu_extragrande))
        t.TagInicio = QStringLiteral("<e><a>"), t.TagFinal = QStringLiteral("</a></e>");
    else if (Contem(pFonte, F::dozu_grande))
        t.TagInicio = QStringLiteral("<e>"), t.TagFinal = QStringLiteral("</e>");
    else if (Contem(pFonte, F::dozu_normalnegrito))
        t.TagInicio = QStringLiteral("<n>"), t.TagFinal = QStringLiteral("</n>");
    else if (Contem(pFonte, F::dozu_pequeno))
        t.TagInicio = QStringLiteral("<c>"), t.TagFinal = QStringLiteral("</c>");
    FListTag.append(t);
}

void T_DoZuPosPrinterModelPrinter::ImpImg(int pLinha, int pColuna, const QByteArray &pImagem, TGenericofonte)
{
    QImage lImagem;
    lImagem.loadFromData(pImagem);
    const QString lArquivo = ConverterLogo(lImagem);
    // The grid holds the path of the converted file as ordinary text, and the tags around it make
    // the printer load the picture. A preview or a TXT of this page therefore shows the path.
    Colocar(pLinha, pColuna, lArquivo);
    FListTag.append({pLinha - 1, pColuna, int(lArquivo.size()), QStringLiteral("</ce><bmp>"),
                     QStringLiteral("</bmp></ae>")});
}

// Puts the tags into one line, one per pass, each pass reading the result of the one before.
// Columns advance only outside angle brackets, so tags already inserted do not shift the later
// ones. For "ABCDE" with start 2, size 3 and the bold pair, the end is column 5 and the result is
// "A<n>BCD</n>E".
QString T_DoZuPosPrinterModelPrinter::InserirTags(const QString &pLinha, const QList<TTags> &pTags)
{
    QString lLinha = pLinha;
    for (const TTags &t : pTags) {
        QString r;
        int lColuna = 1;
        bool lFora = true;
        const int lFim = t.Inicio + t.Tamanho;
        // One step past the end, so a tag closing at the end of the line still closes.
        for (qsizetype i = 0; i <= lLinha.size(); ++i) {
            const QChar c = i < lLinha.size() ? lLinha.at(i) : QChar(0);
            if (c == QLatin1Char('<')) {
                if (lFora && lColuna == lFim)
                    r += t.TagFinal;
                lFora = false;
            }
            if (lFora) {
                if (lColuna == t.Inicio)
                    r += t.TagInicio;
                if (lColuna == lFim)
                    r += t.TagFinal;
                ++lColuna;
            }
            r += c;
            if (c == QLatin1Char('>'))
                lFora = true;
        }
        // Drops the null character that the extra step past the end added to the line.
        r.remove(QChar(0));
        lLinha = r;
    }
    return lLinha;
}

QString T_DoZuPosPrinterModelPrinter::TextoComTags() const
{
    QStringList lLinhas;
    for (int n = 0; n < FStringList.size(); ++n) {
        QString l = FStringList.at(n);
        // Each bracket is swapped for a single character, so the columns recorded in FListTag
        // still match.
        l.replace(QLatin1Char('<'), kMenor).replace(QLatin1Char('>'), kMaior);
        QList<TTags> lTags;
        for (const TTags &t : FListTag)
            if (t.Linha == n)
                lTags.append(t);
        l = InserirTags(l, lTags);
        l.replace(kMenor, QLatin1Char('<')).replace(kMaior, QLatin1Char('>'));
        lLinhas << l;
    }
    return lLinhas.join(QStringLiteral("\r\n"));
}

void T_DoZuPosPrinterModelPrinter::ImprimirBuffer()
{
    TDOZuPosPrinterModelo lModelo = TDOZuPosPrinterModelo::ppEscGPrinter;
    const Variant lTipo = DoTerminal("NAO_FISCAL_TIPO_IMP_RDPRINT");
    // A missing type, or one outside the known range, prints as ppEscGPrinter.
    if (Vazio(lTipo) || !ModeloDoTipo(lTipo.AsInteger(), lModelo))
        lModelo = TDOZuPosPrinterModelo::ppEscGPrinter;
    FPrinter->SetModelo(lModelo);
    const Variant lAcento = DoTerminal("NAO_FISCAL_ACENTUACAO");
    // Only "S" and "N" set the code page; with any other value the driver keeps the one it already
    // has.
    const QString a = Vazio(lAcento) ? QString() : lAcento.AsString();
    if (a == QLatin1String("S"))
        FPrinter->SetPaginaCodigo(TDOZuPosPaginaCodigo::pc1252);
    else if (a == QLatin1String("N"))
        FPrinter->SetPaginaCodigo(TDOZuPosPaginaCodigo::pcNone);
    FPrinter->SetPorta(QStringLiteral("raw:") + FImpressora);
    FPrinter->Ativar();
    FPrinter->SetCortaPapel(true);
    // The driver gets the same width the grid's blank lines were made with.
    FPrinter->SetColunasFonteNormal(FQtdColunas);
    FPrinter->Imprimir(TextoComTags(), FNroCopias);
    Limpar();
}

void T_DoZuPosPrinterModelPrinter::Limpar()
{
    FStringList.clear();
    FListTag.clear();
}

void T_DoZuPosPrinterModelPrinter::FinalizarPagina()
{
    // With no printer name there is nowhere to print directly, so the preview is forced, and
    // FPreview stays on for the following pages.
    if (FImpressora.isEmpty())
        FPreview = true;
    if (!FPreview) {
        ImprimirBuffer();
        return;
    }
    try {
        const bool lSelecionar = FImpressora.trimmed().isEmpty();
        QString lEscolhida = FImpressora;
        const bool lOk = TPortaPreviewImpressao::PreviewBobina(FStringList.join(QStringLiteral("\r\n")), lSelecionar,
                                                               lEscolhida);
        // The name picked in the preview is kept, so later pages of this object go to it without
        // asking again.
        if (lSelecionar)
            FImpressora = lEscolhida;
        if (lOk && !FImpressora.trimmed().isEmpty())
            ImprimirBuffer();
    } catch (...) {
        Limpar();
        throw;
    }
    // Needed when the preview is refused: ImprimirBuffer did not run, and the page would otherwise
    // mix with the next one.
    Limpar();
}

void T_DoZuPosPrinterModelPrinter::Fechar()
{
    FinalizarPagina();
    if (FPrinter->Ativo())
        FPrinter->Desativar();
}

void T_DoZuPosPrinterModelPrinter::Abortar()
{
    // Nothing was sent: a page never goes half. The buffer goes with the failed document.
    Limpar();
}

void T_DoZuPosPrinterModelPrinter::gerarTXT(const QString &pPathName)
{
    // The grid goes out as a single page without its tags. The buffer is emptied only after the
    // file is written, so an exception leaves it filled.
    TGerarArquivoPagina::GravarTXT({FStringList}, pPathName);
    Limpar();
}

void T_DoZuPosPrinterModelPrinter::gerarPDF(const QString &pPathName)
{
    TGerarArquivoPagina::GravarPDF({FStringList}, QStringLiteral("Impressão"), pPathName);
    Limpar();
}

// Prints a sample for each model, from Dozu_EscSunmi down to Dozu_Texto, so that the reader of the
// paper can tell which one suits the printer. The printer name comes from the terminal's settings,
// not from FImpressora, and an empty one stops the test before anything is sent.
void T_DoZuPosPrinterModelPrinter::Testar()
{
    const Variant lNome = DoTerminal("IMPRESSORA_ECF_NAO_FISCAL");
    const QString lImpressora = Vazio(lNome) ? QString() : lNome.AsString().trimmed();
    if (lImpressora.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Configure a impressora por favor"));
    TDOZuPosPrinter p;
    p.SetPorta(QStringLiteral("raw:") + lImpressora);
    p.SetCortaPapel(true);
    p.SetColunasFonteNormal(FQtdColunas);
    QString lLogo;
    try {
        const Variant lEmpresa = DoTerminal("FK_EMPRESA");
        QImage lImagem;
        // Without a company the image stays null, ConverterLogo returns an empty path and the logo
        // line is left out.
        if (!Vazio(lEmpresa))
            TPZ_Imagem::GetLogoEmpresa(lEmpresa.AsInteger(), lImagem);
        lLogo = ConverterLogo(lImagem);
    } catch (...) {
        lLogo.clear();  // the test page goes without a logo
    }
    const QString lTraco(48, QLatin1Char('-'));
    const QString lFrase = QStringLiteral("PERDER PARA A RAZÃO, SEMPRE É GANHAR");
    const QString lAmostra = QString::fromLatin1(kAmostra);
    for (int t = int(TPrinterModeloTipo::Dozu_EscSunmi); t >= int(TPrinterModeloTipo::Dozu_Texto); --t) {
        TDOZuPosPrinterModelo lModelo;
        if (!ModeloDoTipo(t, lModelo))
            throw TExceptionValidacao(QStringLiteral("Modelo não disponível!"));
        QStringList l;
        if (!lLogo.isEmpty())
            l << QStringLiteral("</ce><bmp>") + lLogo + QStringLiteral("</bmp>");
        l << QStringLiteral("</ae>MODELO: ") + NomePrinterModeloTipo(TPrinterModeloTipo(t)).toUpper() << lTraco
          << QStringLiteral("TESTE DE ACENTUACAO:") << lFrase;
        p.SetModelo(lModelo);
        // The accented phrase goes out twice for each model, here with no code page and below with
        // 1252, so the two results can be compared on paper.
        p.SetPaginaCodigo(TDOZuPosPaginaCodigo::pcNone);
        p.Ativar();
        p.Imprimir(l.join(QStringLiteral("\r\n")), FNroCopias);
        l.clear();
        // The labels are padded to 13 columns, so the samples all start at column 14 and their
        // sizes compare easily. The blank lines feed the paper before the cut that ends the
        // model's sample.
        l << lFrase << lTraco << QStringLiteral("PEQUENO:     <c>") + lAmostra + QStringLiteral("</c>")
          << QStringLiteral("NORMAL:      </fn>") + lAmostra << QStringLiteral("NEGRITO:     <n>") + lAmostra + QStringLiteral("</n>")
          << QStringLiteral("GRANDE:      <e>") + lAmostra + QStringLiteral("</e>")
          << QStringLiteral("EXTRAGRANDE: <e><a>") + lAmostra + QStringLiteral("</a></e>") << lTraco << lTraco
          << QString() << QString() << QString() << QString() << QStringLiteral("</corte_total>");
        p.SetPaginaCodigo(TDOZuPosPaginaCodigo::pc1252);
        p.Imprimir(l.join(QStringLiteral("\r\n")), FNroCopias);
    }
}
