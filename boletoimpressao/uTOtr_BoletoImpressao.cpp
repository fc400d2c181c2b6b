/*
 * Draws boletos as a PDF and saves it under a free name in the temporary folder. SalvarArquivo
 * loads the fixed layout, hooks RetornarAncora to the generator and lets MontarBoletos turn the
 * titles into records and draw them one by one. The layout holds boxes, labels and named anchors;
 * the anchors' values come from the record FAtual points at, so it must be set before a page is
 * generated. Bar code, QR code, pictures and instructions are drawn separately at fixed
 * coordinates.
 */
#include "boletoimpressao/uTOtr_BoletoImpressao.h"

#include <QFile>
#include <QStringList>

#include "SysUtils.h"
#include "TPZ_Sistema.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boletoimpressao/uTOtr_BoletoArquivo.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_TipoComumException.h"

namespace {

// Position and size in the layout's units. Neighbouring boxes share an edge: in the form's row at
// y 460, 16 + 100 = 116, 116 + 130 = 246 and so on up to 476, so a changed width moves the boxes
// after it.
struct TRet {
    int x, y, w, h;
};
// Outline boxes of the receipt (top) and of the compensation form (from y 370).
constexpr TRet kRetangulos[] = {
    {16, 524, 460, 112}, {326, 460, 60, 32},  {326, 492, 60, 32},  {16, 370, 142, 32},  {16, 76, 560, 32},
    {16, 36, 560, 40},   {476, 76, 100, 32},  {16, 108, 260, 32},  {476, 108, 100, 32}, {376, 108, 100, 32},
    {276, 108, 100, 32}, {16, 4, 142, 32},    {16, 402, 560, 26},  {476, 402, 100, 26}, {476, 428, 100, 26},
    {476, 454, 100, 26}, {476, 480, 100, 26}, {476, 506, 100, 26}, {476, 532, 100, 26}, {476, 558, 100, 26},
    {476, 584, 100, 26}, {476, 610, 100, 26}, {16, 636, 560, 80},  {16, 428, 460, 32},  {16, 460, 100, 32},
    {116, 460, 130, 32}, {386, 460, 90, 32},  {386, 492, 90, 32},  {246, 492, 80, 32},  {246, 460, 80, 32},
    {116, 492, 130, 32}, {16, 492, 100, 32},
};

// A fixed label. Layout makes it bold for any non-empty estilo. texto is read as UTF-8 and must
// not hold a percent sign followed by a digit, because the size is substituted after the text.
struct TTxt {
    int x, y, tamanho;
    const char *estilo;
    const char *texto;
};
constexpr TTxt kTextos[] = {
    {20, 81, 8, "", "Beneficiário"}, {478, 80, 8, "", "Vencimento"}, {478, 112, 8, "", "Valor do Documento"},
    {278, 112, 8, "", "N.o do Documento"}, {20, 112, 8, "", "Pagador"}, {380, 112, 8, "", "Nosso Número"},
    {20, 144, 8, "", "Instrução (Termo de responsabilidade do beneficiário)"},
    {20, 353, 8, "", "Pagador / Beneficiario"}, {400, 353, 8, "", "CNPJ"},
    {442, 24, 12, "b", "Recibo do Beneficiário"}, {476, 406, 8, "", "Vencimento"}, {476, 432, 8, "", "Agencia"},
    {476, 458, 8, "", "Ident. Beneficiário"}, {476, 484, 8, "", "Nosso Número"}, {476, 510, 8, "", "Valor Documento"},
    {476, 536, 8, "", "(-) Desconto"}, {476, 562, 8, "", "(+) Mora/Multa"}, {476, 588, 8, "", "(+) Outros Acréscimos"},
    {476, 614, 8, "", "(=) Valor Cobrado"}, {18, 640, 8, "", "Pagador"}, {18, 706, 8, "", "Pagador/Avalista"},
    {476, 720, 8, "", "Autenticação Mecânica"}, {476, 832, 8, "", "Ficha de Compensação"}, {476, 706, 8, "", "CNPJ"},
    {18, 406, 8, "", "Local de Pagamento"}, {388, 464, 8, "", "Data de Processamento"}, {388, 496, 8, "", "Valor"},
    {328, 464, 8, "", "Aceite"}, {326, 496, 8, "", "Quantidade"}, {248, 464, 8, "", "Espécie Doc"},
    {248, 496, 8, "", "Espécie"}, {18, 432, 8, "", "Beneficiário"}, {20, 464, 8, "", "Data Emissão"},
    {20, 496, 8, "", "Uso do Banco"}, {120, 464, 8, "", "N.o do Documento"}, {120, 496, 8, "", "Cateira"},
    {284, 504, 14, "b", "R$"}, {20, 528, 8, "", "Instrução"},
    {66, 528, 8, "", "(Todas as Informações desse bloqueto são de exclusiva responsabilidade do beneficiário)"},
};

// nome is the key RetornarAncora compares, so a name changed here needs the same change there. The
// suffix _2 marks the second printing of a value.
struct TAnc {
    const char *nome;
    int x, y;
};
// The header's firm name and finance line and the two bank codes are anchors: each page
// prints its own beneficiary and bank.
constexpr TAnc kAncoras[] = {
    {"A_FINANCEIRO", 112, 62}, {"A_CEDENTE_CABECALHO", 226, 42}, {"A_BANCO", 162, 10}, {"A_BANCO_2", 162, 376},
    {"A_CEDENTE_NOME", 24, 88}, {"A_CEDENTE_ENDERECO", 24, 98}, {"A_DATA_VENCIMENTO", 482, 92},
    {"A_CEDENTE_CNPJ", 360, 88}, {"A_PAGADOR_NOME", 24, 124}, {"A_NUMERO_DOCUMENTO", 282, 124},
    {"A_NOSSO_NUMERO", 384, 124}, {"A_VALOR_DOCUMENTO", 484, 124}, {"A_DISCRIMINACAO_MENSALIDADE", 22, 208},
    {"A_DISCRIMINACAO_MENSALIDADE_OBS", 22, 312}, {"A_LINHA_DIGITAVEL", 236, 380}, {"A_AGENCIA", 480, 442},
    {"A_DATA_VENCIMENTO_2", 484, 416}, {"A_IDENT_BENEFICIARIO", 480, 468}, {"A_NOSSO_NUMERO_2", 480, 494},
    {"A_VALOR_DOCUMENTO_2", 480, 520}, {"A_CEDENTE_NOME_2", 22, 440}, {"A_CEDENTE_ENDERECO_2", 22, 450},
    {"A_CEDENTE_CNPJ_2", 354, 440}, {"A_ACEITE", 332, 476}, {"A_LOCAL_PAGAMENTO", 22, 416},
    {"A_DATA_EMISSAO", 22, 476}, {"A_NUMERO_DOCUMENTO_2", 124, 476}, {"A_CARTEIRA", 124, 508},
    {"A_PAGADOR_NOME_2", 30, 656}, {"A_PAGADOR_ENDERECO", 30, 668}, {"A_PAGADOR_CIDADE", 30, 680},
    {"A_PAGADOR_CEP", 30, 692}, {"A_DESCRICAO_PIX", 470, 730}, {"A_ESPECIE_DOC", 252, 476},
    {"A_DATA_PROCESSAMENTO", 392, 476}, {"A_PAGADOR_CNPJ", 476, 692},
};

// A zero date means no date and prints as blank; formatted, it would come out as a day in 1899.
QString Data(TDateTime d)
{
    return d == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), d);
}

// Thousands separator and two decimals, with no space after the sign, unlike
// TOtr_BoletoRegistro::Dinheiro.
QString Reais(double v)
{
    return QStringLiteral("R$") + FormatFloat(QStringLiteral(",0.00"), v);
}

// A text that can stand in QrCodePix instead of a code. RetornarAncora and MontarBoletos both
// compare against it, so that neither the Pix caption nor a QR code of this sentence is printed.
const QString kQrNaoDisponivel = QStringLiteral("QR CODE AINDA NÃO DISPONÍVEL.");

}  // namespace

// Builds the XML that SalvarArquivo loads into the generator. It reads nothing but the tables
// above, so the result is the same on each call.
QString TOtr_BoletoImpressao::Layout()
{
    QStringList x{QStringLiteral("<design>"),
                  QStringLiteral("<page><format>a4</format><orientation>P</orientation></page>")};
    int id = 0;
    for (const TRet &r : kRetangulos)
        x << QStringLiteral("<rectangle id=\"%1\"><class>Rectangle</class><x>%2</x><y>%3</y><width>%4</width>"
                            "<height>%5</height><fillcolor>#FFFFFF</fillcolor><linecolor>#000000</linecolor>"
                            "<linewidth>1</linewidth><shadowoffset>0</shadowoffset><shadowcolor>#000000</shadowcolor>"
                            "</rectangle>")
                 .arg(++id).arg(r.x).arg(r.y).arg(r.w).arg(r.h);
    x << QStringLiteral("<line id=\"%1\"><class>Line</class><x>16</x><y>365</y><x2>576</x2><y2>365</y2>"
                        "<linecolor>#000000</linecolor><linewidth>1</linewidth></line>")
             .arg(++id);
    for (const TTxt &t : kTextos) {
        QString v = QString::fromUtf8(t.texto).toHtmlEscaped();
        // The label is escaped first and the bold tags are added already escaped, so they reach
        // the generator as part of the text and not as XML elements. Escaping afterwards would
        // escape them twice.
        if (*t.estilo)
            v = QStringLiteral("&lt;b&gt;") + v + QStringLiteral("&lt;/b&gt;");
        x << QStringLiteral("<text id=\"%1\"><class>Text</class><x>%2</x><y>%3</y><text>%4</text><font>Arial</font>"
                            "<size>%5</size><color>#000000</color><shadowoffset>0</shadowoffset>"
                            "<shadowcolor>#000000</shadowcolor></text>")
                 .arg(++id).arg(t.x).arg(t.y).arg(v).arg(t.tamanho);
    }
    for (const TAnc &a : kAncoras)
        x << QStringLiteral("<anchor id=\"%1\"><class>Anchor</class><name>%2</name><x>%3</x><y>%4</y></anchor>")
                 .arg(++id).arg(QLatin1String(a.nome)).arg(a.x).arg(a.y);
    x << QStringLiteral("</design>");
    return x.join(u'\n');
}

TOtr_BoletoImpressao::TOtr_BoletoImpressao(TComponent *AOwner)
    : TComponent(AOwner), FPdfGenerator(new TOtr_FPDFGenerator(this))
{
}

TOtr_BoletoImpressao::~TOtr_BoletoImpressao() = default;

QString TOtr_BoletoImpressao::EnderecoImagem(const QString &pCaminho)
{
    const QString lBase = TOtr_ApiUtilZelnar::UrlBase();
    // An empty result makes MontarBoletos skip the picture; without this test a bare path would
    // pass for an address.
    return lBase.isEmpty() ? QString() : lBase + u'/' + pCaminho;
}

// Three codes share one picture; any other code goes into the file name, so 341 gives
// resources/Banco341.png. Nothing here checks that such a picture exists.
QString TOtr_BoletoImpressao::CaminhoLogo(const QString &pBanco)
{
    if (pBanco == QLatin1String("033") || pBanco == QLatin1String("353") || pBanco == QLatin1String("008"))
        return QStringLiteral("resources/Santander.png");
    return QStringLiteral("resources/Banco%1.png").arg(pBanco);
}

// The generator's callback: it gets an anchor's name and answers from the record FAtual points at.
// With no current record, or for a name without a branch below, the anchor goes back as it was
// constructed.
TRecAnchor TOtr_BoletoImpressao::RetornarAncora(const QString &AnchorName) const
{
    TRecAnchor a;
    if (!FAtual)
        return a;
    const TRegistroBoleto &r = *FAtual;
    const QString n = AnchorName;
    // Sets value and look together: Arial, black, size 8 and bold unless the call says otherwise.
    // A branch that wants another style must set it after this call, which overwrites FontStyle.
    auto Com = [&](const QString &v, double pTamanho = 8, bool pNegrito = true) {
        a.Value = v;
        a.FontSize = pTamanho;
        a.FontStyle = pNegrito ? QStringLiteral("b") : QString();
        a.FontName = QStringLiteral("Arial");
        a.FontColor = Qt::black;
    };
    const QString lEndereco = r.Cedente_Rua + QStringLiteral(", ") + r.Cedente_Numero + QStringLiteral(", ") +
                              r.Cedente_Bairro + QStringLiteral(", ") + r.Cedente_Cidade + QStringLiteral(" - ") +
                              r.Cedente_Estado;
    const QString lBanco = r.Cedente_BC_Codigo + u'-' + r.Cedente_BC_Digito;
    if (n == QLatin1String("A_FINANCEIRO")) {
        // A blank telephone drops the caption too, so it is not printed alone.
        if (!r.Cedente_Telefone.trimmed().isEmpty())
            Com(QStringLiteral("Financeiro: ") + r.Cedente_Telefone, 14);
        if (!a.Value.isEmpty())
            a.FontStyle = QStringLiteral("bi");
    } else if (n == QLatin1String("A_CEDENTE_CABECALHO")) {
        Com(r.Cedente_Nome, 14);
        a.FontStyle = QStringLiteral("bi");
    } else if (n == QLatin1String("A_BANCO") || n == QLatin1String("A_BANCO_2"))
        Com(lBanco, 24);
    else if (n == QLatin1String("A_CEDENTE_NOME") || n == QLatin1String("A_CEDENTE_NOME_2"))
        Com(r.Cedente_Nome);
    else if (n == QLatin1String("A_CEDENTE_ENDERECO") || n == QLatin1String("A_CEDENTE_ENDERECO_2"))
        Com(lEndereco);
    else if (n == QLatin1String("A_DATA_VENCIMENTO") || n == QLatin1String("A_DATA_VENCIMENTO_2"))
        Com(Data(r.DataVencimento));
    else if (n == QLatin1String("A_CEDENTE_CNPJ") || n == QLatin1String("A_CEDENTE_CNPJ_2"))
        Com(r.Cedente_NumeroCPFCGC);
    else if (n == QLatin1String("A_PAGADOR_NOME") || n == QLatin1String("A_PAGADOR_NOME_2"))
        Com(r.Sacado_Nome);
    else if (n == QLatin1String("A_NUMERO_DOCUMENTO") || n == QLatin1String("A_NUMERO_DOCUMENTO_2"))
        Com(r.NumeroDocumento);
    else if (n == QLatin1String("A_NOSSO_NUMERO") || n == QLatin1String("A_NOSSO_NUMERO_2"))
        Com(r.NossoNumero);
    else if (n == QLatin1String("A_VALOR_DOCUMENTO") || n == QLatin1String("A_VALOR_DOCUMENTO_2"))
        Com(Reais(r.ValorDocumento));
    else if (n == QLatin1String("A_LINHA_DIGITAVEL"))
        Com(r.LinhaDigitavel, 12);
    else if (n == QLatin1String("A_AGENCIA"))
        Com(r.Cedente_CC_CodigoAgencia + QStringLiteral(" - ") + r.Cedente_CC_DigitoAgencia);
    else if (n == QLatin1String("A_IDENT_BENEFICIARIO"))
        Com(r.Cedente_BC_Codigo);
    else if (n == QLatin1String("A_ACEITE"))
        Com(r.AceiteDocumento);
    else if (n == QLatin1String("A_LOCAL_PAGAMENTO"))
        Com(r.LocalPagamento, 6, false);
    else if (n == QLatin1String("A_DATA_EMISSAO"))
        Com(Data(r.DataDocumento));
    else if (n == QLatin1String("A_CARTEIRA"))
        Com(r.Carteira);
    else if (n == QLatin1String("A_PAGADOR_ENDERECO"))
        Com(r.Sacado_Rua + QStringLiteral(", ") + r.Sacado_Numero + QStringLiteral(", ") + r.Sacado_Bairro);
    else if (n == QLatin1String("A_PAGADOR_CIDADE"))
        Com(r.Sacado_Cidade + QStringLiteral(" - ") + r.Sacado_Estado);
    else if (n == QLatin1String("A_PAGADOR_CEP"))
        Com(r.Sacado_CEP);
    else if (n == QLatin1String("A_DESCRICAO_PIX")) {
        // The same test as before GenerateQrCode in MontarBoletos: change both together, or the
        // caption appears without its code.
        if (!r.QrCodePix.isEmpty() && r.QrCodePix != kQrNaoDisponivel)
            Com(QStringLiteral("          Pague com Pix:"), 8, false);
    } else if (n == QLatin1String("A_ESPECIE_DOC"))
        Com(r.EspecieDocumento);
    else if (n == QLatin1String("A_DATA_PROCESSAMENTO"))
        Com(Data(r.DataProcessamento));
    else if (n == QLatin1String("A_PAGADOR_CNPJ"))
        Com(r.Sacado_NumeroCPFCGC);
    return a;
}

// Replaces FRegistros with the printable titles, already sorted, and draws them in that order. The
// layout and OnRetrieveAnchor must be set before, as SalvarArquivo does. An empty result raises
// nothing here; the caller tests for it.
void TOtr_BoletoImpressao::MontarBoletos(TOtr_CobBanc_TiTuloList &pListaTitulo)
{
    FRegistros = TOtr_BoletoRegistro::Montar(pListaTitulo);
    const QString lMarca = EnderecoImagem(QStringLiteral("resources/ZelnarMarcaDagua.jpg"));
    for (const TRegistroBoleto &r : FRegistros) {
        // Must come before GeneratePDF, so that anchors are answered with this title's values. It
        // points into FRegistros, which therefore must not change while the loop runs.
        FAtual = &r;
        FPdfGenerator->GeneratePDF();
        FPdfGenerator->GenerateBarCode(32, 765, 40, r.CodigoBarra);
        if (!r.QrCodePix.isEmpty() && r.QrCodePix != kQrNaoDisponivel)
            FPdfGenerator->GenerateQrCode(474, 735, 100, r.QrCodePix);
        // The logo follows the title's bank, so it is looked up per record; both calls use the
        // position and size of the two 142 by 32 boxes in kRetangulos.
        if (const QString lLogo = EnderecoImagem(CaminhoLogo(r.Cedente_BC_Codigo)); !lLogo.isEmpty()) {
            FPdfGenerator->GenerateImage(16, 4, 142, 32, lLogo);
            FPdfGenerator->GenerateImage(16, 370, 142, 32, lLogo);
        }
        if (!lMarca.isEmpty())
            FPdfGenerator->GenerateImage(304, 145, 220, 170, lMarca);
        // The instructions go once into the receipt and once into the form's box that starts at y
        // 524.
        FPdfGenerator->WriteText(22, 158, r.Instrucao, 8, QStringLiteral("b"), QStringLiteral("Arial"), Qt::black);
        FPdfGenerator->WriteText(28, 584, r.Instrucao, 8, QStringLiteral("b"), QStringLiteral("Arial"), Qt::black);
    }
    FAtual = nullptr;
}

// No name is taken until the pages are drawn and the list has proved non-empty, so an earlier
// error leaves no file under it. The returned path may carry a number: for note 123 the first file
// is Boleto NF 123 seq.pdf, the next Boleto NF 123 seq (2).pdf.
QString TOtr_BoletoImpressao::SalvarArquivo(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &pListaTitulo, bool,
                                            qint32 pNF_NRO)
{
    const QString lNome = pNF_NRO != 0 ? QStringLiteral("Boleto NF %1 seq").arg(pNF_NRO) : QStringLiteral("Boleto ");
    FPdfGenerator->LoadFromXML(Layout());
    // The callback captures this object, so it must not be called once the object is gone.
    FPdfGenerator->OnRetrieveAnchor = [this](const QString &pNome) { return RetornarAncora(pNome); };
    MontarBoletos(pListaTitulo);
    // A file without a boleto would be mailed as one.
    if (FRegistros.empty())
        throw TExceptionValidacao(QStringLiteral("Nenhum boleto para imprimir"));
    const QString lArquivo = TOtr_BoletoArquivo::ReservarNome(TPZ_Sistema::GetTempDir(), lNome, QStringLiteral(".pdf"));
    try {
        TOtr_BoletoArquivo::GravarInteiro(lArquivo, [this](const QString &t) { FPdfGenerator->SavePdf(t); });
    } catch (...) {
        // GravarInteiro cleans up its temporary file but not the reserved name, which would stay
        // behind as an empty PDF.
        QFile::remove(lArquivo);
        throw;
    }
    return lArquivo;
}

QString TOtr_BoletoImpressao::GerarArquivo(const QString &pPasta, TExportarRel pFormato,
                                           TOtr_CobBanc_TiTuloList &pListaTitulo, bool pSegundaVia, qint32 pNF_NRO)
{
    // Records, current title and generator belong to the object, so two calls share none of them.
    TOtr_BoletoImpressao lImpressao;
    return lImpressao.SalvarArquivo(pPasta, pFormato, pListaTitulo, pSegundaVia, pNF_NRO);
}
