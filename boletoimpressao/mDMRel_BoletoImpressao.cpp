/*
 * Turns a list of bank titles, or one sample record, into boleto reports that are printed,
 * previewed or written to files. A call through TRel_Boleto creates a module, which loads the
 * titles into its in-memory data set, picks a layout by operation, model, bank and invoice status,
 * and runs the report over the rows. Handlers bound by item name read the row being printed, so
 * the data set's cursor is shared by the report, the layout choice and the HTML and message texts.
 * Titles must be loaded before the layout is chosen, because that choice uses values kept from the
 * first title. When a preview opens, ownership of the module passes to the viewer; otherwise it
 * ends with the call.
 */
#include "boletoimpressao/mDMRel_BoletoImpressao.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>

#include "SysUtils.h"
#include "TAbsMemDataSet.h"
#include "TDadosGerais.h"
#include "TField.h"
#include "TPZ_Imagem.h"
#include "TPZ_String.h"
#include "TPZ_Sistema.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "boletoimpressao/uTOtr_BoletoArquivo.h"
#include "boletoimpressao/uTOtr_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_BoletoRegistro.h"
#include "reports/TRelBanda.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelSaida.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutsBoleto()
{
    Q_INIT_RESOURCE(boletoimpressao_layouts);
}

namespace {

// Serves as a marker as well as a text: Preparar compares the row's QrCodePix with it exactly, and
// any other non-empty value counts as a real PIX code.
const QString kQrNaoDisponivel = QStringLiteral("QR CODE AINDA NÃO DISPONÍVEL.");
const QChar CR(13);

// An unset value means the configuration is used, while a set but empty list means that no
// beneficiary counts as an invoice issuer.
std::optional<QStringList> &CNPJsFaturaTeste()
{
    static std::optional<QStringList> l;
    return l;
}

// The match is case-sensitive and by prefix, so where one prefix begins another the longer must be
// tested first, as "LogoEmpresa" is before "Logo".
bool Comeca(const QString &pNome, const char *pPrefixo)
{
    return pNome.startsWith(QLatin1String(pPrefixo));
}

// Texts the record set places in the e-mail body.
QString Html(const QString &s)
{
    return s.toHtmlEscaped();
}

}  // namespace

TDMRel_BoletoImpressao::TDMRel_BoletoImpressao(TComponent *AOwner)
    : TComponent(AOwner), FDtSet(new TAbsMemDataSet(this))
{
    // The layouts' resource has to be registered before Layout can open a ":/boletoimpressao/..."
    // path, and the fields must exist before any record is written.
    InicializarLayoutsBoleto();
    TOtr_BoletoRegistro::CriarCampos(*FDtSet);
}

TDMRel_BoletoImpressao::~TDMRel_BoletoImpressao() = default;

// One set of viewer hooks for the whole process, returned by reference so that other code can fill
// it. Mostrar tests the hook it needs before it calls it.
TDMRel_BoletoImpressao::TVisualizador &TDMRel_BoletoImpressao::Visualizador()
{
    static TVisualizador v;
    return v;
}

// The wait between attempts is replaceable through the returned reference. The default sleeps, so
// it blocks the calling thread for the whole time.
std::function<void(int)> &TDMRel_BoletoImpressao::Esperar()
{
    static std::function<void(int)> f = [](int pMs) { QThread::msleep(static_cast<unsigned long>(pMs)); };
    return f;
}

void TDMRel_BoletoImpressao::SetCNPJsBeneficiarioFatura(const std::optional<QStringList> &pLista)
{
    CNPJsFaturaTeste() = pLista;
}

// The configured list is separated by semicolons, with spaces trimmed and blank entries dropped:
// "A; ;B" gives two entries. The digits and punctuation are not normalised, and Fatura compares
// them as they stand.
QStringList TDMRel_BoletoImpressao::CNPJsBeneficiarioFatura()
{
    if (CNPJsFaturaTeste())
        return *CNPJsFaturaTeste();
    QStringList r;
    for (const QString &c : GetConfiguracaoOculta("BOLETO_CNPJS_FATURA").split(u';', Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty())
            r << c.trimmed();
    return r;
}

QString TDMRel_BoletoImpressao::PastaLogos()
{
    const QString lPasta = GetConfiguracaoOculta("BOLETO_PASTA_LOGOS").trimmed();
    if (!lPasta.isEmpty())
        return lPasta;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Boletos/Logos");
}

// Looks for the picture by file name: code "341" tries "341.png" and then "341.jpg", and with
// pCompleto "341-completo.png" and then "341-completo.jpg". The first file that opens wins; a
// blank code or no file gives an empty array, which callers take as no picture.
QByteArray TDMRel_BoletoImpressao::LogoBanco(const QString &pCodigo, bool pCompleto)
{
    if (pCodigo.trimmed().isEmpty())
        return {};
    const QString lBase = QDir(PastaLogos()).filePath(pCodigo.trimmed() + (pCompleto ? QStringLiteral("-completo") : QString()));
    for (const char *lExt : {".png", ".jpg"}) {
        QFile f(lBase + QLatin1String(lExt));
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
    }
    return {};
}

// Takes just the host and an explicit port from the configured base address; its scheme and path
// are replaced by https and the barcode route. QUrl reports -1 when no port is given, hence the
// test.
QString TDMRel_BoletoImpressao::EnderecoCodigoBarras(const QString &pCodigoBarra)
{
    const QUrl lBase(TOtr_ApiUtilZelnar::UrlBase());
    QString lHost = lBase.host();
    if (lBase.port() > 0)
        lHost += u':' + QString::number(lBase.port());
    return QStringLiteral("https://") + lHost + QStringLiteral("/api/v1/barcode/retornabarcode?valor=") + pCodigoBarra;
}

// The name is fixed by the instalment id: 123 gives "Boleto123.pdf" and 0 gives "Boleto.pdf".
// Repeated runs with the same id therefore aim at the same path.
QString TDMRel_BoletoImpressao::CaminhoPDF(qint32 pContaParcelaID)
{
    return TPZ_Sistema::GetTempDir() +
           (pContaParcelaID != 0 ? QStringLiteral("Boleto%1.pdf").arg(pContaParcelaID) : QStringLiteral("Boleto.pdf"));
}

// Returns the resource name of the report, without folder or extension. An empty result occurs
// only for a preview whose model is outside 1 to 6, and it means that there is nothing to show.
QString TDMRel_BoletoImpressao::EscolherLayout(TOperacaoBoleto pOperacao, qint32 pModelo, const QString &pBanco,
                                               bool pFatura, bool pItens)
{
    // Just these two operations count as file output here; SalvarArquivo is treated like printing,
    // so it can still get the monthly invoice layout and models 4 to 6.
    const bool lArquivo = pOperacao == TOperacaoBoleto::GerarArquivo || pOperacao == TOperacaoBoleto::ImprimirWEB;
    // Invoice status outranks the model and the bank. An invoice with items gives
    // RBoletoFaturaMensal when printed, but RBoletoZelnar when written by GerarArquivo or
    // ImprimirWEB. A preview skips this rule and follows the chosen model.
    if (pFatura && pOperacao != TOperacaoBoleto::ImprimirPreview)
        return !lArquivo && pItens ? QStringLiteral("RBoletoFaturaMensal") : QStringLiteral("RBoletoZelnar");
    switch (pModelo) {
    // Model 1 is the one that looks at the bank. The code is compared as three-character text, and
    // a bank without a layout of its own, such as "237", falls back to RBoleto.
    case 1:
        if (pBanco == QLatin1String("341"))
            return QStringLiteral("RBoletoItau");
        if (pBanco == QLatin1String("104"))
            return QStringLiteral("RBoletoCaixa");
        if (pBanco == QLatin1String("399"))
            return QStringLiteral("RBoletoHSBC");
        if (pBanco == QLatin1String("756"))
            return QStringLiteral("RBoletoSicoob");
        return QStringLiteral("RBoleto");
    case 2:
        return QStringLiteral("RBoleto2");
    case 3:
        return QStringLiteral("RBoleto3");
    case 4:
    case 5:
    case 6:
        // These models have their own layouts for printing and preview, so model 5 gives
        // "RBoleto5"; file output uses the plain RBoleto instead.
        return lArquivo ? QStringLiteral("RBoleto") : QStringLiteral("RBoleto%1").arg(pModelo);
    default:
        return pOperacao == TOperacaoBoleto::ImprimirPreview ? QString() : QStringLiteral("RBoleto");
    }
}

// Reads from the row the data set is on, so the result depends on the cursor: the printed row
// inside a report handler, the first row just after loading.
QString TDMRel_BoletoImpressao::Campo(const char *pNome) const
{
    return FDtSet->FieldByName(QLatin1String(pNome))->AsString();
}

// Replaces the rows with one set of records built from the list, sorts them and leaves the cursor
// on the first. The callers check RecordCount afterwards, since an empty list leaves no row for
// Campo to read.
void TDMRel_BoletoImpressao::CarregarTitulos(TOtr_CobBanc_TiTuloList &pListaTitulo)
{
    FDtSet->EmptyDataSet();
    // The order is dropped while rows are added and set again once all are in, so the inserts do
    // not run under an active index.
    FDtSet->SetIndexFieldNames(QString());
    for (const TRegistroBoleto &r : TOtr_BoletoRegistro::Montar(pListaTitulo))
        TOtr_BoletoRegistro::Gravar(*FDtSet, r);
    FDtSet->SetIndexFieldNames(TOtr_BoletoRegistro::Ordem());
    FDtSet->First();
    // The model, the CNPJ and the presence of items come from the first title of the list and
    // decide the layout for the whole batch. The callers take the bank code from the first row
    // after sorting. With an empty list these members keep their former values, so they must not
    // be used then.
    if (pListaTitulo.Count() > 0) {
        const TOtr_CobBanc_TiTulo &t = pListaTitulo.GetItem(0);
        FModeloBoleto = t.Cedente().ContaBancaria().ModeloBoleto();
        FCNPJPrimeiro = t.Cedente().NumeroCPFCGC();
        FItensPrimeiro = t.DiscriminacaoMensalidadeList().Count() > 0 || t.DiscriminacaoObservacaoList().Count() > 0;
    }
}

// Writes one made-up record so that a layout can be shown without real titles. It adds to the data
// set without emptying it, and relies on the new module that ComModulo creates for each call.
void TDMRel_BoletoImpressao::CarregarExemplo(const QString &pBanco)
{
    TRegistroBoleto r;
    const QString n9 = QStringLiteral("999");
    r.TipoOcorrencia = r.QuantidadeParcela = r.NroParcela = r.ClienteID = r.ContaID = 999;
    r.OcorrenciaOriginal = r.DescricaoOcorrenciaOriginal = r.Cedente_Codigo = r.Cedente_CC_CodigoAgencia =
        r.Cedente_CC_NumeroConta = r.Cedente_CC_DigitoConta = r.Cedente_CC_NomeCliente = r.Cedente_BC_Nome =
            r.LinhaDigitavel = r.DiscriminacaoItens = r.DiscriminacaoMensalidade = r.DiscriminacaoMensalidadeValor =
                r.DiscriminacaoMensalidadeObs = n9;
    r.Cedente_Nome = QStringLiteral("NOME CEDENTE");
    r.Sacado_Nome = QStringLiteral("NOME");
    r.Cedente_TipoInscricao = r.Sacado_TipoInscricao = QStringLiteral("F");
    r.Cedente_NumeroCPFCGC = r.Sacado_NumeroCPFCGC = QStringLiteral("99999999999");
    r.Cedente_Rua = r.Sacado_Rua = QStringLiteral("RUA");
    r.Cedente_Numero = r.Sacado_Numero = QStringLiteral("NUMERO");
    r.Cedente_Complemento = r.Sacado_Complemento = QStringLiteral("COMPLEMENTO");
    r.Cedente_Bairro = r.Sacado_Bairro = QStringLiteral("BAIRRO");
    r.Cedente_Cidade = r.Sacado_Cidade = QStringLiteral("CIDADE");
    r.Cedente_EMail = r.Sacado_EMail = QStringLiteral("EMAIL");
    r.Cedente_Estado = r.Sacado_Estado = QStringLiteral("ESTADO");
    r.Cedente_CEP = r.Sacado_CEP = QStringLiteral("99999999");
    r.Cedente_CC_DigitoAgencia = QStringLiteral("99");
    // The chosen bank goes into the row because the logo, bank code and guarantor handlers decide
    // by this field.
    r.Cedente_BC_Codigo = pBanco;
    r.Cedente_BC_Digito = QStringLiteral("9");
    r.Cedente_CC_AgCodCed = QStringLiteral("9999/99999-9");
    r.NossoNumero = QStringLiteral("999/99999999-9");
    r.LocalPagamento = QStringLiteral("PAGAMENTO");
    r.SeuNumero = r.NossoNumeroCompleto = r.NumeroDocumento = QStringLiteral("999999");
    r.Carteira = QStringLiteral("99");
    r.AceiteDocumento = QStringLiteral("NAO");
    r.EspecieDocumento = QStringLiteral("DM");
    const TDateTime lData = EncodeDate(2023, 6, 26);
    r.DataProcessamento = r.DataDocumento = r.DataVencimento = r.DataOcorrencia = r.DataCredito = r.DataAbatimento =
        r.DataDesconto = r.DataMoraJuros = r.DataProtesto = r.DataBaixa = lData;
    r.ValorDocumento = r.ValorDespesaCobranca = r.ValorAbatimento = r.ValorDesconto = r.ValorMoraJuros = r.ValorIOF =
        r.ValorOutrasDespesas = r.ValorOutrosCreditos = r.ValorPago = r.ValorLiquidoACreditar = 99;
    r.CodigoBarra = QStringLiteral("99999999999999");
    r.Instrucao = QStringLiteral("INSTRUCAO");
    r.QrCodePix = pBanco == QLatin1String("1") || pBanco == QLatin1String("353") || pBanco == QLatin1String("33") ||
                          pBanco == QLatin1String("8")
                      ? n9
                      : kQrNaoDisponivel;
    TOtr_BoletoRegistro::Gravar(*FDtSet, r);
    FDtSet->SetIndexFieldNames(TOtr_BoletoRegistro::Ordem());
    FDtSet->First();
}

// Loads a layout once per module and then returns the same object. The map holds pointers, so the
// returned reference stays valid when other layouts are added. The handlers are bound at loading,
// not again at each run.
TRelatorio &TDMRel_BoletoImpressao::Layout(const QString &pNome)
{
    auto it = FLayouts.find(pNome);
    if (it != FLayouts.end())
        return *it->second;
    auto r = std::make_unique<TRelatorio>();
    r->LoadFromFile(QStringLiteral(":/boletoimpressao/relatorios/") + pNome + QStringLiteral(".zrl"));
    // The layout must contain a pipeline named "Boleto"; this is where its fields get connected to
    // the module's rows.
    r->PipelinePorNome(QStringLiteral("Boleto"))->SetDataSet(FDtSet);
    Preparar(*r);
    return *FLayouts.emplace(pNome, std::move(r)).first->second;
}

// The handlers of the layouts, bound by the items' names: they read the row being printed.
void TDMRel_BoletoImpressao::Preparar(TRelatorio &pRelatorio)
{
    // Just the detail band is searched, so an item with one of these names in another band gets no
    // handler, and a layout without a detail band gets none at all.
    TRelBanda *b = pRelatorio.Banda(TRelTipoBanda::Detalhe);
    if (!b)
        return;
    // The PIX items are gathered during the loop and bound after it, once the shared rule that
    // decides their visibility is defined.
    std::vector<TRelItem *> lQr, lPixRotulo, lPixNao;
    for (int i = 0; i < b->QuantidadeItens(); ++i) {
        TRelItem *it = b->Item(i);
        // Names carry data as well as a kind. For "FiguraBanco341_1" the eleven letters of the
        // prefix are skipped and the next three characters, "341", are the bank code, so the code
        // must follow the prefix directly.
        const QString n = it->Nome();
        auto *t = dynamic_cast<TRelTexto *>(it);
        auto *f = dynamic_cast<TRelImagem *>(it);
        if (f && Comeca(n, "LogoEmpresa")) {
            // Model 3's company logo, loaded by the call that wants it. Asked before the bank's
            // "Logo", whose name it starts with.
            f->BeforePrint = [this](TRelItem *s) { static_cast<TRelImagem *>(s)->SetDados(FLogoEmpresa); };
        } else if (Comeca(n, "Logo")) {
            // printlogo: the bank's picture; a bank without one keeps what the image had.
            it->BeforePrint = [this](TRelItem *s) {
                // The bank is read while printing because titles of different banks may share one
                // run. Each code is looked up on disk once per module; an empty result is stored
                // too, so a missing logo is not searched for again on every row.
                const QString lBanco = Campo("Cedente_BC_Codigo");
                if (!FLogos.contains(lBanco))
                    FLogos.insert(lBanco, LogoBanco(lBanco));
                if (const QByteArray &l = FLogos[lBanco]; !l.isEmpty())
                    static_cast<TRelImagem *>(s)->SetDados(l);
            };
        } else if (f && Comeca(n, "FiguraBanco")) {
            // The fixed picture of a bank's own layout ("FiguraBanco341_1": Itaú's).
            f->SetDados(LogoBanco(n.mid(11, 3)));
        } else if (f && Comeca(n, "FiguraEmissor")) {
            // The invoice layouts' picture of the issuer, from the installation.
            QFile lFigura(GetConfiguracaoOculta("BOLETO_FATURA_FIGURA").trimmed());
            // Read once when the layout is loaded, since it does not depend on the row. With a
            // blank setting or a file that does not open, the image keeps what the layout holds.
            if (!lFigura.fileName().isEmpty() && lFigura.open(QIODevice::ReadOnly))
                f->SetDados(lFigura.readAll());
        } else if (t && Comeca(n, "BancoCodigo")) {
            // VerificaDigito: Sicredi prints "X" after its code.
            t->OnGetText = [this](TRelTexto *, QString &pTexto) {
                // Keeps what stands before the first hyphen and adds "-X", so "748-0" prints as
                // "748-X". Other banks keep the text they came with.
                if (Campo("Cedente_BC_Codigo") == QLatin1String("748"))
                    pTexto = pTexto.section(u'-', 0, 0) + QStringLiteral("-X");
            };
        } else if (t && Comeca(n, "Avalista")) {
            // VerificaSacadorAvalista: Safra names the final beneficiary there.
            t->OnGetText = [this](TRelTexto *, QString &pTexto) {
                // Replaces the caption for this bank alone; for the others the layout's own text
                // stays.
                if (Campo("Cedente_BC_Codigo") == QLatin1String("422"))
                    pTexto = QStringLiteral("Beneficiário Final");
            };
        } else if (t && Comeca(n, "EnderecoBeneficiario")) {
            // GetEnderecoText.
            t->OnGetText = [this](TRelTexto *, QString &pTexto) {
                // Composes the line from the row and ignores the layout's text. The sample record
                // prints as "RUA, NUMERO - BAIRRO - CIDADE - ESTADO"; the complement is not part
                // of it.
                pTexto = Campo("Cedente_Rua") + QStringLiteral(", ") + Campo("Cedente_Numero") + QStringLiteral(" - ") +
                         Campo("Cedente_Bairro") + QStringLiteral(" - ") + Campo("Cedente_Cidade") +
                         QStringLiteral(" - ") + Campo("Cedente_Estado");
            };
        } else if (Comeca(n, "QrCode")) {
            lQr.push_back(it);
        } else if (Comeca(n, "PixRotulo")) {
            lPixRotulo.push_back(it);
        } else if (Comeca(n, "PixNaoDisponivel")) {
            lPixNao.push_back(it);
        }
    }
    // The PIX elements, each by the row it prints: the QR code of a real copy-and-paste text
    // with its caption; the not-available notice alone for the placeholder; nothing without one.
    const auto Pix = [this](int pElemento) {
        // Makes a handler for one kind of element: 0 is the QR code, 1 its caption and 2 the
        // notice. The inner function keeps its own copy of the number, as it runs long after
        // Preparar has returned.
        return [this, pElemento](TRelItem *s) {
            const QString lPix = Campo("QrCodePix");
            const bool lReal = !lPix.isEmpty() && lPix != kQrNaoDisponivel;
            // Visibility is set to true or false on every row, because the same item prints all
            // rows and would otherwise keep the state of the previous title.
            s->SetVisivel(pElemento == 2 ? lPix == kQrNaoDisponivel : lReal);
        };
    };
    for (TRelItem *q : lQr)
        q->BeforePrint = Pix(0);
    for (TRelItem *r : lPixRotulo)
        r->BeforePrint = Pix(1);
    for (TRelItem *r : lPixNao)
        r->BeforePrint = Pix(2);
}

// Must run before the report does, because the LogoEmpresa handler reads FLogoEmpresa while
// printing. Without general data or a stored logo the bytes are left untouched.
void TDMRel_BoletoImpressao::CarregarLogoEmpresa()
{
    if (!DadosGerais)
        return;
    QImage lLogo;
    TPZ_Imagem::GetLogoEmpresa(DadosGerais->EmpresaID(), lLogo);
    if (lLogo.isNull())
        return;
    // The buffer writes straight into the member, so the PNG bytes are in place as soon as save
    // returns.
    QBuffer b(&FLogoEmpresa);
    b.open(QIODevice::WriteOnly);
    lLogo.save(&b, "PNG");
}

// Valid only after CarregarTitulos, which fills the CNPJ it looks up. The comparison is exact
// text, so the configured entry must be written in the same form as the title's number.
bool TDMRel_BoletoImpressao::Fatura() const
{
    return CNPJsBeneficiarioFatura().contains(FCNPJPrimeiro);
}

bool TDMRel_BoletoImpressao::ItensFatura() const
{
    return FItensPrimeiro;
}

std::shared_ptr<TRelDocumento> TDMRel_BoletoImpressao::Gerar(const QString &pLayout)
{
    TRelatorio &r = Layout(pLayout);
    FLayoutUsado = pLayout;
    // The layout choice and the text builders move or read the same cursor, so it is put back on
    // the first row before the pages are made.
    FDtSet->First();
    return TRelGerador(r).Gerar();
}

void TDMRel_BoletoImpressao::GravarPDF(const QString &pLayout, const QString &pCaminho)
{
    const auto lDoc = Gerar(pLayout);
    // The writer is given a path by GravarInteiro and must write to that one, not to pCaminho
    // directly. The pages are already made by then, so a report failure happens before any file is
    // touched.
    TOtr_BoletoArquivo::GravarInteiro(pCaminho, [&](const QString &t) { TRelSaidaPDF::Gravar(*lDoc, t); });
}

// Writes the report under a new name and returns the path. The pages are generated before the name
// is reserved, so a failing report leaves no reserved file behind. A blank folder means the
// temporary one.
QString TDMRel_BoletoImpressao::GravarArquivo(const QString &pLayout, const QString &pTitulo, const QString &pPasta,
                                              TExportarRel pFormato)
{
    const auto lDoc = Gerar(pLayout);
    const QString lPasta = pPasta.trimmed().isEmpty() ? TPZ_Sistema::GetTempDir() : pPasta;
    // The name is the cleaned title followed by date and time down to the second: 26 June 2023 at
    // 14:05:09 adds "260623140509". The extension comes from the chosen format.
    const QString lArquivo = TOtr_BoletoArquivo::ReservarNome(
        lPasta, TPZ_String::SemCaracteresEspeciais(pTitulo) + FormatDateTime(QStringLiteral("ddmmyyhhmmss"), Now()),
        u'.' + QLatin1String(TRelSaida::Formato(pFormato).Extensao));
    try {
        TOtr_BoletoArquivo::GravarInteiro(lArquivo, [&](const QString &t) { TRelSaida::Gravar(*lDoc, pFormato, t); });
    } catch (...) {
        // The reserved file would otherwise remain after a failed write. The error goes on to the
        // caller, and under ComTentativas the next attempt reserves a name afresh.
        QFile::remove(lArquivo);
        throw;
    }
    return lArquivo;
}

// Sends the report to a printer or to the viewer. A printer name takes precedence over pModal: the
// pages go straight to that printer, no viewer opens and the module stays with the caller.
void TDMRel_BoletoImpressao::Mostrar(const QString &pLayout, const QString &pTitulo, const QString &pImpressora,
                                     bool pModal)
{
    if (!pImpressora.trimmed().isEmpty()) {
        TRelSaidaPDF::Imprimir(*Gerar(pLayout), pImpressora.trimmed());
        return;
    }
    TRelatorio &r = Layout(pLayout);
    FLayoutUsado = pLayout;
    FDtSet->First();
    if (pModal) {
        // The hook is tested before Entregar. Throwing after the handover would leave the module
        // without an owner, since ComModulo would already have given it up.
        if (!Visualizador().AbrirModal)
            throw TExceptionErroInterno(QStringLiteral("Visualizador de relatórios não instalado."));
        // The handover is recorded before the viewer opens, because the viewer may destroy this
        // module before its call returns. Nothing after that call may touch a member.
        Entregar();
        Visualizador().AbrirModal(r, this, pTitulo);
        return;
    }
    if (!Visualizador().Abrir)
        throw TExceptionErroInterno(QStringLiteral("Visualizador de relatórios não instalado."));
    Entregar();
    // Both callbacks use this module and its rows later, when the viewer asks for the texts, so
    // they depend on the viewer keeping the module alive.
    Visualizador().Abrir(r, this, pTitulo, QString(), QString(), [this] { return retornaHTML(); },
                         [this] { return retornaMsgWhats(); });
}

void TDMRel_BoletoImpressao::Entregar()
{
    FEntregue = true;
    // The flag belongs to ComModulo, outside this object, so it can still be read after the module
    // has been destroyed.
    if (FAvisoEntrega)
        *FAvisoEntrega = true;
}

// Runs the action until it succeeds and returns its result, which may be void. The first attempt
// plus ten repeats make eleven, with ten waits between them: at 5000 ms up to 50 seconds of
// waiting, at 10000 ms up to 100. After the last failure a general error replaces the original
// one. The action must be repeatable from the start.
template <class F>
auto TDMRel_BoletoImpressao::ComTentativas(int pEsperaMs, F pAcao) -> decltype(pAcao())
{
    for (int lTentativa = 0;; ++lTentativa) {
        try {
            return pAcao();
        } catch (...) {
            if (lTentativa >= 10)
                throw TExceptionErroInterno(QStringLiteral("Erro IDT0001xINV0006, Contate a zelnar Sistemas!"));
            Esperar()(pEsperaMs);
        }
    }
}

// Loads the titles, then either writes the PDF at its fixed temporary path or passes the report to
// Mostrar. The unnamed flag is the second-copy one, which has no effect here. An empty list ends
// the call without output or error.
void TDMRel_BoletoImpressao::Imprimir(TOtr_CobBanc_TiTuloList &pListaTitulo, bool, bool pGerarPDF,
                                      qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                      const QString &pTitulo)
{
    const QString lTitulo = pTitulo.isEmpty() ? QStringLiteral("Boleto - Impressão") : pTitulo;
    CarregarTitulos(pListaTitulo);
    if (FDtSet->RecordCount() == 0)
        return;
    const bool lFatura = Fatura();
    const QString lLayout = EscolherLayout(TOperacaoBoleto::Imprimir, FModeloBoleto, Campo("Cedente_BC_Codigo"),
                                           lFatura, ItensFatura());
    if (lLayout == QLatin1String("RBoleto3") && !pGerarPDF)
        CarregarLogoEmpresa();
    if (pGerarPDF) {
        const QString lCaminho = CaminhoPDF(pContaParcelaID);
        // Only invoices are retried, with five seconds between attempts; for other titles the
        // first error reaches the caller at once.
        if (lFatura)
            ComTentativas(5000, [&] { GravarPDF(lLayout, lCaminho); });
        else
            GravarPDF(lLayout, lCaminho);
        return;
    }
    Mostrar(lLayout, lTitulo, pImpressora, pModal);
}

QString TDMRel_BoletoImpressao::SalvarArquivo(TOtr_CobBanc_TiTuloList &pListaTitulo, bool, bool pGerarPDF,
                                              qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                              const QString &pTitulo)
{
    const QString lTitulo = pTitulo.isEmpty() ? QStringLiteral("Boleto") : pTitulo;
    CarregarTitulos(pListaTitulo);
    if (FDtSet->RecordCount() == 0)
        return QString();
    const bool lFatura = Fatura();
    const QString lLayout = EscolherLayout(TOperacaoBoleto::SalvarArquivo, FModeloBoleto, Campo("Cedente_BC_Codigo"),
                                           lFatura, ItensFatura());
    // Invoices do not return a file name: they are written to the fixed PDF path with retries, or
    // shown or printed through Mostrar.
    if (lFatura) {
        if (pGerarPDF)
            ComTentativas(5000, [&] { GravarPDF(lLayout, CaminhoPDF(pContaParcelaID)); });
        else
            Mostrar(lLayout, lTitulo, pImpressora, pModal);
        return QString();
    }
    if (pGerarPDF)
        return QString();
    // An empty folder makes GravarArquivo use the temporary one. The result is a time-stamped PDF
    // whose path goes back to the caller.
    return GravarArquivo(lLayout, lTitulo, QString(), ExpRel_Pdf);
}

// Counts as file output, so an invoice gets RBoletoZelnar even when it has items. The folder and
// the format matter only when pGerarPDF is false; otherwise the PDF goes to its fixed path and the
// returned name is empty. Nothing is retried here, for invoices either.
QString TDMRel_BoletoImpressao::ImprimirWEB(const QString &pPasta, TExportarRel pFormato,
                                            TOtr_CobBanc_TiTuloList &pListaTitulo, bool, bool pGerarPDF,
                                            qint32 pContaParcelaID)
{
    CarregarTitulos(pListaTitulo);
    if (FDtSet->RecordCount() == 0)
        return QString();
    const QString lLayout = EscolherLayout(TOperacaoBoleto::ImprimirWEB, FModeloBoleto, Campo("Cedente_BC_Codigo"),
                                           Fatura(), ItensFatura());
    if (pGerarPDF) {
        GravarPDF(lLayout, CaminhoPDF(pContaParcelaID));
        return QString();
    }
    return GravarArquivo(lLayout, QStringLiteral("Boleto - Impressão"), pPasta, pFormato);
}

QString TDMRel_BoletoImpressao::GerarArquivo(const QString &pPasta, TExportarRel pFormato,
                                             TOtr_CobBanc_TiTuloList &pListaTitulo, bool, qint32 pNF_NRO)
{
    // The title becomes the start of the file name: invoice number 15 gives "Boleto NF 15 seq"
    // before the time stamp, and 0 means no number.
    const QString lTitulo = pNF_NRO != 0 ? QStringLiteral("Boleto NF %1 seq").arg(pNF_NRO) : QStringLiteral("Boleto ");
    CarregarTitulos(pListaTitulo);
    if (FDtSet->RecordCount() == 0)
        return QString();
    const bool lFatura = Fatura();
    const QString lLayout = EscolherLayout(TOperacaoBoleto::GerarArquivo, FModeloBoleto, Campo("Cedente_BC_Codigo"),
                                           lFatura, ItensFatura());
    // Each attempt generates the report again and reserves its own name; the path returned is that
    // of the attempt that succeeded.
    if (lFatura)
        return ComTentativas(10000, [&] { return GravarArquivo(lLayout, lTitulo, pPasta, pFormato); });
    return GravarArquivo(lLayout, lTitulo, pPasta, pFormato);
}

// Shows the sample record in the non-modal viewer. Invoice rules are switched off, so the model
// and bank alone decide. A model without a sample layout ends here quietly, which is why the
// screen asks EscolherLayout beforehand.
void TDMRel_BoletoImpressao::ImprimirPreview(qint32 pModeloBoleto, const QString &pBanco)
{
    CarregarExemplo(pBanco);
    const QString lLayout = EscolherLayout(TOperacaoBoleto::ImprimirPreview, pModeloBoleto, pBanco, false, false);
    if (lLayout.isEmpty())
        return;
    if (lLayout == QLatin1String("RBoleto3"))
        CarregarLogoEmpresa();
    Mostrar(lLayout, QStringLiteral("BOLETO"), QString(), false);
}

// Builds an e-mail page with a message block and then one block per row of the data set. The mark
// {{Mensagem}} is left in the text for whoever sends it to fill in. The document, due date and
// digitable line are escaped before they enter the markup.
QString TDMRel_BoletoImpressao::retornaHTML()
{
    QStringList h;
    // Adds one line indented by four spaces per level, so level 3 starts with twelve.
    auto L = [&h](int pNivel, const QString &pLinha) { h << QString(pNivel * 4, u' ') + pLinha; };
    L(0, QStringLiteral("<!DOCTYPE html>"));
    L(0, QStringLiteral("<html lang=\"pt-BR\">"));
    L(0, QStringLiteral("<head>"));
    L(1, QStringLiteral("<meta charset=\"UTF-8\">"));
    L(1, QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"));
    L(1, QStringLiteral("<title>Fatura</title>"));
    L(1, QStringLiteral("<style>"));
    const auto Regra = [&](const char *pSeletor, std::initializer_list<const char *> pDecl) {
        L(2, QLatin1String(pSeletor) + QStringLiteral(" {"));
        for (const char *d : pDecl)
            L(3, QLatin1String(d));
        L(2, QStringLiteral("}"));
    };
    Regra("body", {"font-family: Arial, sans-serif;", "display: flex;", "justify-content: top;", "align-items: center;",
                   "flex-direction: column;", "height: 100vh;", "margin: 0;", "background-color: #f9f9f9;"});
    Regra(".container", {"border: 2px solid #3D7099;", "border-radius: 10px;", "padding: 20px;", "width: 600px;",
                         "background-color: #fff;", "margin-bottom: 20px;"});
    Regra(".header", {"display: flex;", "justify-content: space-between;", "font-size: 14px;"});
    Regra(".container p", {"font-size: 14px;", "margin: 5px 0;"});
    Regra(".barcode, .pix-code", {"font-family: monospace;", "word-wrap: break-word;", "white-space: normal;",
                                  "font-size: 12px;"});
    Regra(".total", {"background-color: #3D7099;", "color: white;", "text-align: right;", "font-size: 24px;",
                     "font-weight: bold;", "padding: 10px 20px;", "margin: 0 -20px -20px -20px;",
                     "border-radius: 0 0 8px 8px;"});
    L(1, QStringLiteral("</style>"));
    L(0, QStringLiteral("</head>"));
    L(0, QStringLiteral("<body>"));
    // The style attribute is left open on purpose: the message table closes it at once, while the
    // boleto tables add a top margin first.
    const QString lTabela = QStringLiteral(
        "<table align=\"center\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"max-width: 600px; border: 2px "
        "solid #3D7099; border-radius: 10px; background-color: #fff;");
    L(1, QStringLiteral("<div class=\"table-container\">"));
    L(2, lTabela + QStringLiteral("\">"));
    L(3, QStringLiteral("<tr>"));
    L(4, QStringLiteral("<td style=\"padding: 20px;\">"));
    L(5, QStringLiteral("<p style=\"font-size: 16px; line-height: 24px; color: #212529; margin: 0; padding: 0;\"><strong>"
                        "Informação:</strong></p>"));
    L(5, QStringLiteral("<p style=\"font-size: 14px; line-height: 20px; color: #212529; margin: 10px 0; padding: 0;\">"
                        "{{Mensagem}}</p>"));
    L(4, QStringLiteral("</td>"));
    L(3, QStringLiteral("</tr>"));
    L(2, QStringLiteral("</table>"));
    L(1, QStringLiteral("</div>"));
    FDtSet->Last();
    FDtSet->First();
    // The loop moves the same cursor the report uses and leaves it past the last row, so later
    // readers have to go back to the first row.
    while (!FDtSet->Eof()) {
        h << QString();
        L(1, QStringLiteral("<div class=\"table-container\">"));
        L(2, lTabela + QStringLiteral(" margin-top: 20px;\">"));
        L(3, QStringLiteral("<tr>"));
        L(4, QStringLiteral("<td style=\"padding: 0px;\">"));
        h << QString();
        L(5, QStringLiteral("<table width=\"100%\" style=\" padding: 10px;\">"));
        L(6, QStringLiteral("<tr>"));
        L(7, QStringLiteral("<td style=\"font-size: 14px; color: #212529;\"><strong>Documento:</strong> ") +
                 Html(Campo("NumeroDocumento")) + QStringLiteral("</td>"));
        L(7, QStringLiteral("<td style=\"font-size: 14px; color: #212529; text-align: right;\"><strong>Vencimento:</strong> ") +
                 Html(FormatDateTime(QStringLiteral("dd/mm/yyyy"), FDtSet->FieldByName(QStringLiteral("DataVencimento"))->AsDateTime())) +
                 QStringLiteral("</td>"));
        L(6, QStringLiteral("</tr>"));
        L(5, QStringLiteral("</table>"));
        L(5, QStringLiteral("<p style=\"font-size: 16px; line-height: 24px; color: #212529; margin: 10px 0 0 0; padding: 0 10px "
                            "10px 10px;\"><strong>Código de barras:</strong></p>"));
        // The barcode is a link to an image, not embedded data: the mail reader fetches it from
        // the service with the code in the address.
        L(5, QStringLiteral("<p style=\"text-align: center; margin: 10px 0;\"><img src=\"") +
                 EnderecoCodigoBarras(Campo("CodigoBarra")) +
                 QStringLiteral("\" border=\"0\" width=\"450\" height=\"120\" style=\"display: block; margin: 0 auto;\"></p>"));
        L(5, QStringLiteral("<p style=\"font-size: 16px; line-height: 24px; color: #212529; margin: 0; padding: 0; padding: 0 0 0 "
                            "10px;\"><strong>Linha digitável do boleto:</strong></p>"));
        L(5, QStringLiteral("<p class=\"pix-code\" style=\"font-family: monospace; font-size: 12px; word-wrap: break-word; "
                            "white-space: normal; margin: 10px; padding: 0 10px 10px 10px; text-align: center;\">") +
                 Html(Campo("LinhaDigitavel")) + QStringLiteral("</p>"));
        // The format gives thousands separators and two decimals, with at least one digit before
        // them, so zero also prints as an amount.
        L(5, QStringLiteral("<div style=\"background-color: #3D7099; color: white; text-align: right; font-size: 24px; "
                            "font-weight: bold; padding: 10px 20px; border-radius: 0 0 8px 8px; margin: 0;\">Total a pagar:  ") +
                 FormatFloat(QStringLiteral("#,0.00"), FDtSet->FieldByName(QStringLiteral("ValorDocumento"))->AsFloat()) +
                 QStringLiteral("</div>"));
        L(4, QStringLiteral("</td>"));
        L(3, QStringLiteral("</tr>"));
        L(2, QStringLiteral("</table>"));
        L(1, QStringLiteral("</div>"));
        FDtSet->Next();
    }
    L(0, QStringLiteral("</body>"));
    L(0, QStringLiteral("</html>"));
    // Lines are joined by a carriage return alone, without a line feed.
    return h.join(CR);
}

// The plain-text counterpart of retornaHTML for messages. Every boleto starts with a line break,
// so the text does too, and values go in unescaped. Without rows the result is empty.
QString TDMRel_BoletoImpressao::retornaMsgWhats()
{
    QString r;
    FDtSet->Last();
    FDtSet->First();
    while (!FDtSet->Eof()) {
        r += CR + QStringLiteral("Documento: ") + Campo("NumeroDocumento") + CR + QStringLiteral("Vencimento: ") +
             FormatDateTime(QStringLiteral("dd/mm/yyyy"), FDtSet->FieldByName(QStringLiteral("DataVencimento"))->AsDateTime()) +
             CR + CR + QStringLiteral("Linha digitável do boleto:") + CR + Campo("LinhaDigitavel");
        FDtSet->Next();
    }
    return r;
}

// --- entry points ---------------------------------------------------------------------

namespace {

// A module per call; the viewer releases it once it took it, this call otherwise.
template <class F>
auto ComModulo(F pAcao)
{
    // The callback gets a module of its own, so rows, cached layouts and logos are not shared
    // between calls.
    auto m = std::make_unique<TDMRel_BoletoImpressao>();
    // The viewer may release the module before the call returns: never read it afterwards.
    bool lEntregue = false;
    m->SetAvisoEntrega(&lEntregue);
    // Declared after the module pointer, so it is destroyed first: when the viewer has taken over,
    // release drops the pointer without deleting the module. Being a destructor, it also covers an
    // exception thrown after the handover.
    struct TLiberar {
        std::unique_ptr<TDMRel_BoletoImpressao> &M;
        const bool &Entregue;
        ~TLiberar()
        {
            if (Entregue)
                (void)M.release();
        }
    } lLiberar{m, lEntregue};
    // The result is complete before the guard and the pointer are destroyed, so it must not refer
    // to anything inside the module.
    return pAcao(*m);
}

// The title list's printer: the report layouts on the GUI thread, the report-free PDF anywhere.
class TImpressoraBoletoRelatorio : public TOtr_CobBanc_ImpressoraBoleto {
public:
    void Imprimir(TOtr_CobBanc_TiTuloList &l, bool pSegundaVia, bool pGerarPDF, qint32 pId, bool pModal,
                  const QString &pImpressora, const QString &pTitulo) override
    {
        TRel_Boleto::Imprimir(l, pSegundaVia, pGerarPDF, pId, pModal, pImpressora, pTitulo);
    }
    QString ImprimirWEB(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &l, bool pSegundaVia,
                        bool pGerarPDF, qint32 pId) override
    {
        return TRel_Boleto::ImprimirWEB(pPasta, pFormato, l, pSegundaVia, pGerarPDF, pId);
    }
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &l, bool pSegundaVia, bool pGerarPDF, qint32 pId, bool pModal,
                          const QString &pImpressora, const QString &pTitulo) override
    {
        return TRel_Boleto::SalvarArquivo(l, pSegundaVia, pGerarPDF, pId, pModal, pImpressora, pTitulo);
    }
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &l, bool pSegundaVia,
                         qint32 pNF) override
    {
        return TRel_Boleto::GerarArquivo(pPasta, pFormato, l, pSegundaVia, pNF);
    }
    QString GerarArquivoSemRelatorio(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &l,
                                     bool pSegundaVia, qint32 pNF) override
    {
        // The one file route here that bypasses TRel_Boleto: no module is created and no report
        // layout is loaded.
        return TOtr_BoletoImpressao::GerarArquivo(pPasta, pFormato, l, pSegundaVia, pNF);
    }
    QString ImprimirComponente(TDOZuBoleto &pBoleto, bool pGerarPDF, qint32 pId, bool pModal,
                               const QString &pImpressora, const QString &pTitulo,
                               std::shared_ptr<TDOZuBoleto> pManter) override
    {
        // The shared pointer is moved on so that a preview that outlives the call can keep the
        // component.
        return TDOZuBoletoFCFortes::ImprimirNoPrograma(pBoleto, pGerarPDF, pId, pModal, pImpressora, pTitulo,
                                                       std::move(pManter));
    }
};

}  // namespace

void TRel_Boleto::Imprimir(TOtr_CobBanc_TiTuloList &pTitulos, bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID,
                           bool pModal, const QString &pImpressora, const QString &pTitulo)
{
    // The titles are captured by reference, which holds because the callback runs before this
    // function returns.
    ComModulo([&](TDMRel_BoletoImpressao &m) {
        m.Imprimir(pTitulos, pSegundaVia, pGerarPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
    });
}

QString TRel_Boleto::SalvarArquivo(TOtr_CobBanc_TiTuloList &pTitulos, bool pSegundaVia, bool pGerarPDF,
                                   qint32 pContaParcelaID, bool pModal, const QString &pImpressora, const QString &pTitulo)
{
    return ComModulo([&](TDMRel_BoletoImpressao &m) {
        return m.SalvarArquivo(pTitulos, pSegundaVia, pGerarPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
    });
}

QString TRel_Boleto::ImprimirWEB(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pTitulos,
                                 bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID)
{
    return ComModulo([&](TDMRel_BoletoImpressao &m) {
        return m.ImprimirWEB(pPasta, pFormato, pTitulos, pSegundaVia, pGerarPDF, pContaParcelaID);
    });
}

QString TRel_Boleto::GerarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                                  bool pSegundaVia, qint32 pNF_NRO)
{
    return ComModulo([&](TDMRel_BoletoImpressao &m) {
        return m.GerarArquivo(pPasta, pFormato, pListaTitulo, pSegundaVia, pNF_NRO);
    });
}

void TRel_Boleto::ImprimirPreview(qint32 pModeloBoleto, const QString &pBanco)
{
    ComModulo([&](TDMRel_BoletoImpressao &m) { m.ImprimirPreview(pModeloBoleto, pBanco); });
}

// Full-width logos exist here for two pictures only. Numbers 8, 33 and 353 share the "033" one, so
// 353 looks for "033-completo.png"; any other number gives an empty array.
QByteArray TRel_Boleto::GetImagemCompleta(qint32 NumeroBanco)
{
    if (NumeroBanco == 1)
        return TDMRel_BoletoImpressao::LogoBanco(QStringLiteral("001"), true);
    if (NumeroBanco == 8 || NumeroBanco == 33 || NumeroBanco == 353)
        return TDMRel_BoletoImpressao::LogoBanco(QStringLiteral("033"), true);
    return {};
}

void TRel_Boleto::Registrar()
{
    // From here on the title list's printing calls reach this module through the registered
    // object, so this must run at start, before the first print.
    TOtr_CobBanc_ImpressoraBoleto::Registrar(std::make_shared<TImpressoraBoletoRelatorio>());
}
