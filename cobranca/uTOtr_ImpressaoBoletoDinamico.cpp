/*
 * Prints boletos through a user-designed report layout. Titles become plain row structures first,
 * and those are written to BOLETO_IMPRESSAO_TEMP by a callback that the report viewer runs with
 * its own transaction. Rows are shared by pointer between this object and the callback, so a
 * preview that outlives the request still has its data. The demo path feeds one made-up row
 * through the same writer. Separately, the code makes sure that a standard layout exists in the
 * report tables, loading it from the program's resources when it has to be created.
 */
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"

#include "Auxiliares.h"
#include "SysUtils.h"
#include <QFile>

#include "TAbsQuery.h"
#include "TBaseDadosPadrao.h"
#include "enums/TRelatorioDinamicoModelo.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "TAbsTransaction.h"
#include "TPZ_Sistema.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"

namespace {

// The columns in the statement's order; each parameter is named as its column.
constexpr const char *kColunas[] = {
    "ID", "TIPO_OCORRENCIA", "OCORRENCIA_ORIGINAL", "DESCRICAO_OCORRENCIA_ORIGINAL", "CEDENTE_CODIGO", "CEDENTE_NOME",
    "CEDENTE_TIPOINSCRICAO", "CEDENTE_NRO_CPFCNPJ", "CEDENTE_RUA", "CEDENTE_NUMERO", "CEDENTE_COMPLEMENTO",
    "CEDENTE_BAIRRO", "CEDENTE_CIDADE", "CEDENTE_EMAIL", "CEDENTE_ESTADO", "CEDENTE_CEP", "CEDENTE_CC_AG",
    "CEDENTE_CC_DIGITOAG", "CEDENTE_CC_NROCONTA", "CEDENTE_CC_DIGITOCONTA", "CEDENTE_CC_NOMECLIENTE",
    "CEDENTE_BC_CODIGO", "CEDENTE_BC_DIGITO", "CEDENTE_BC_NOME", "CEDENTE_CC_AGCODCED", "SACADO_NOME",
    "SACADO_TIPOINSCRICAO", "SACADO_NRO_CPFCNPJ", "SACADO_RUA", "SACADO_NUMERO", "SACADO_COMPLEMENTO", "SACADO_BAIRRO",
    "SACADO_CIDADE", "SACADO_EMAIL", "SACADO_ESTADO", "SACADO_CEP", "SACADO_CC_AG", "SACADO_CC_DIGITOAG",
    "SACADO_CC_NROCONTA", "SACADO_CC_DIGITOCONTA", "SACADO_CC_NOMECLIENTE", "SACADO_CC_BC_CODIGO", "SACADO_BC_DIGITO",
    "SACADO_BC_NOME", "LOCAL_PAGAMENTO", "SEU_NUMERO", "NOSSO_NUMERO", "NOSSO_NUMERO_COMPLETO", "NRO_DOCUMENTO",
    "CARTEIRA", "ACEITE_DOCUMENTO", "ESPECIE_DOCUMENTO", "DATA_PROCESSAMENTO", "DATA_DOCUMENTO", "DATA_VENCIMENTO",
    "DATA_OCORRENCIA", "DATA_CREDITO", "DATA_ABATIMENTO", "DATA_DESCONTO", "DATA_MORA_JUROS", "DATA_PROTESTO",
    "DATA_BAIXA", "VALOR_DOCUMENTO", "VALOR_DESPESA_COBRANCA", "VALOR_ABATIMENTO", "VALOR_DESCONTO",
    "VALOR_MORA_JUROS", "VALIOR_IOF", "VALOR_OUTR_DESPESAS", "VALOR_OUTR_CREDITOS", "VALOR_PAGO",
    "VALOR_LIQUIDO_CRED", "INSTRUCAO", "IMAGEM", "CODIGO_BARRAS", "LINHA_DIGITAVEL", "QR_CODE_PIX", "DISC_ITENS",
    "DISC_MENSALIDADE", "DISC_MENSALIDADE_VALOR", "DISC_MENSALIDADE_OBS", "QTD_PARCELA", "NRO_PARCELA", "ID_CLIENTE",
    "ID_CONTA",
};
// Guards the length of the list against an accidental edit. The names matter too: Gravar addresses
// parameters by them, so a column renamed here must be renamed there, VALIOR_IOF with its spelling
// included.
static_assert(std::size(kColunas) == 85);

// Builds the statement from the column list once and keeps it for the life of the program. Names
// and parameters come out of the same loop, so the two halves cannot drift apart. With no matching
// clause, Firebird's "update or insert" goes by the primary key: writing the same key again
// replaces the row and adds no second one.
const QString &Comando()
{
    static const QString lComando = [] {
        QStringList lNomes, lParametros;
        for (const char *c : kColunas) {
            lNomes << S(c);
            lParametros << S(":") + S(c);
        }
        return S("update or insert into BOLETO_IMPRESSAO_TEMP (") + lNomes.join(S(", ")) + S(") values (") +
               lParametros.join(S(", ")) + S(")");
    }();
    return lComando;
}

// Writes one row; every parameter starts null, so a column the title has no value for
// never keeps the previous title's.
class TGravador {
public:
    // The statement text is set once per writer, and Gravar then runs the same query for each row
    // with new parameter values.
    explicit TGravador(TAbsTransaction *pTransacao) : FQuery(pTransacao) { FQuery.SQL().SetText(Comando()); }

    // Clears the parameters, fills them group by group and executes. The eight columns for the
    // payer's bank account, SACADO_CC_AG to SACADO_BC_NOME, are in the statement but get no value
    // here, so they are written as null.
    void Gravar(const TOtr_ImpressaoBoletoDinamico::TLinha &l)
    {
        for (const char *c : kColunas)
            P(c).Clear();
        const TRegistroBoleto &r = l.Registro;
        P("ID").SetAsInteger(l.ID);
        P("TIPO_OCORRENCIA").SetAsInteger(r.TipoOcorrencia);
        // The table holds references into l, so no text is copied; it must not outlive this call.
        // These texts are written even when empty, unlike the optional ones further down.
        const struct {
            const char *Coluna;
            const QString &Valor;
        } kTextos[] = {
            {"OCORRENCIA_ORIGINAL", r.OcorrenciaOriginal},
            {"DESCRICAO_OCORRENCIA_ORIGINAL", r.DescricaoOcorrenciaOriginal},
            {"CEDENTE_CODIGO", r.Cedente_Codigo},
            {"CEDENTE_NOME", r.Cedente_Nome},
            {"CEDENTE_TIPOINSCRICAO", r.Cedente_TipoInscricao},
            {"CEDENTE_NRO_CPFCNPJ", r.Cedente_NumeroCPFCGC},
            {"CEDENTE_RUA", r.Cedente_Rua},
            {"CEDENTE_NUMERO", r.Cedente_Numero},
            {"CEDENTE_COMPLEMENTO", r.Cedente_Complemento},
            {"CEDENTE_BAIRRO", r.Cedente_Bairro},
            {"CEDENTE_CIDADE", r.Cedente_Cidade},
            {"CEDENTE_EMAIL", r.Cedente_EMail},
            {"CEDENTE_ESTADO", r.Cedente_Estado},
            {"CEDENTE_CEP", r.Cedente_CEP},
            {"CEDENTE_CC_AG", r.Cedente_CC_CodigoAgencia},
            {"CEDENTE_CC_DIGITOAG", r.Cedente_CC_DigitoAgencia},
            {"CEDENTE_CC_NROCONTA", r.Cedente_CC_NumeroConta},
            {"CEDENTE_CC_DIGITOCONTA", r.Cedente_CC_DigitoConta},
            {"CEDENTE_CC_NOMECLIENTE", r.Cedente_CC_NomeCliente},
            {"CEDENTE_BC_CODIGO", r.Cedente_BC_Codigo},
            {"CEDENTE_BC_DIGITO", r.Cedente_BC_Digito},
            {"CEDENTE_BC_NOME", r.Cedente_BC_Nome},
            {"CEDENTE_CC_AGCODCED", r.Cedente_CC_AgCodCed},
            {"SACADO_NOME", r.Sacado_Nome},
            {"SACADO_TIPOINSCRICAO", r.Sacado_TipoInscricao},
            {"SACADO_NRO_CPFCNPJ", r.Sacado_NumeroCPFCGC},
            {"SACADO_RUA", r.Sacado_Rua},
            {"SACADO_NUMERO", r.Sacado_Numero},
            {"SACADO_COMPLEMENTO", r.Sacado_Complemento},
            {"SACADO_BAIRRO", r.Sacado_Bairro},
            {"SACADO_CIDADE", r.Sacado_Cidade},
            {"SACADO_EMAIL", r.Sacado_EMail},
            {"SACADO_ESTADO", r.Sacado_Estado},
            {"SACADO_CEP", r.Sacado_CEP},
            {"LOCAL_PAGAMENTO", r.LocalPagamento},
            {"SEU_NUMERO", l.SeuNumero},
            {"NOSSO_NUMERO", r.NossoNumero},
            {"NOSSO_NUMERO_COMPLETO", r.NossoNumeroCompleto},
            {"NRO_DOCUMENTO", r.NumeroDocumento},
            {"CARTEIRA", r.Carteira},
            {"ACEITE_DOCUMENTO", r.AceiteDocumento},
            {"ESPECIE_DOCUMENTO", r.EspecieDocumento},
            {"CODIGO_BARRAS", r.CodigoBarra},
            {"LINHA_DIGITAVEL", r.LinhaDigitavel},
        };
        for (const auto &t : kTextos)
            P(t.Coluna).SetAsString(t.Valor);
        const struct {
            const char *Coluna;
            TDateTime Valor;
        } kDatas[] = {
            {"DATA_PROCESSAMENTO", r.DataProcessamento}, {"DATA_DOCUMENTO", r.DataDocumento},
            {"DATA_VENCIMENTO", r.DataVencimento},       {"DATA_OCORRENCIA", r.DataOcorrencia},
            {"DATA_CREDITO", r.DataCredito},             {"DATA_ABATIMENTO", r.DataAbatimento},
            {"DATA_DESCONTO", r.DataDesconto},           {"DATA_MORA_JUROS", r.DataMoraJuros},
            {"DATA_PROTESTO", r.DataProtesto},           {"DATA_BAIXA", r.DataBaixa},
        };
        // A date the title does not have is null: a layout would print 30/12/1899.
        for (const auto &d : kDatas)
            if (d.Valor != 0)
                P(d.Coluna).SetAsDateTime(d.Valor);
        const struct {
            const char *Coluna;
            double Valor;
        } kValores[] = {
            {"VALOR_DOCUMENTO", r.ValorDocumento},     {"VALOR_DESPESA_COBRANCA", r.ValorDespesaCobranca},
            {"VALOR_ABATIMENTO", r.ValorAbatimento},   {"VALOR_DESCONTO", r.ValorDesconto},
            {"VALOR_MORA_JUROS", r.ValorMoraJuros},    {"VALIOR_IOF", r.ValorIOF},
            {"VALOR_OUTR_DESPESAS", r.ValorOutrasDespesas}, {"VALOR_OUTR_CREDITOS", r.ValorOutrosCreditos},
            {"VALOR_PAGO", r.ValorPago},               {"VALOR_LIQUIDO_CRED", r.ValorLiquidoACreditar},
        };
        // Amounts are written even when zero, so a layout sees 0 and not null, in contrast to the
        // dates.
        for (const auto &v : kValores)
            P(v.Coluna).SetAsFloat(v.Valor);
        // These stay null when the title has no text for them, so a layout can test for null to
        // tell whether there is something to print.
        const struct {
            const char *Coluna;
            const QString &Valor;
        } kOpcionais[] = {
            {"INSTRUCAO", r.Instrucao},
            {"DISC_ITENS", r.DiscriminacaoItens},
            {"DISC_MENSALIDADE", r.DiscriminacaoMensalidade},
            {"DISC_MENSALIDADE_VALOR", r.DiscriminacaoMensalidadeValor},
            {"DISC_MENSALIDADE_OBS", r.DiscriminacaoMensalidadeObs},
        };
        for (const auto &o : kOpcionais)
            if (!o.Valor.isEmpty())
                P(o.Coluna).SetAsString(o.Valor);
        if (!r.Imagem.isEmpty())
            P("IMAGEM").SetAsBlob(r.Imagem);
        // A PIX code is printed only when the bank registered it with the boleto.
        if (l.Pix)
            P("QR_CODE_PIX").SetAsString(r.QrCodePix);
        P("QTD_PARCELA").SetAsInteger(r.QuantidadeParcela);
        P("NRO_PARCELA").SetAsInteger(r.NroParcela);
        P("ID_CLIENTE").SetAsInteger(r.ClienteID);
        P("ID_CONTA").SetAsInteger(r.ContaID);
        FQuery.ExecSQL();
    }

private:
    TAbsParam &P(const char *pNome) { return FQuery.ParamByName(S(pNome)); }
    TAbsQuery FQuery;
};

// Used as the report's caption when the caller of GerarBoletos passes no title.
const QString kCaptionPadrao = QStringLiteral("Boleto - Impressão");

}  // namespace

TOtr_ImpressaoBoletoDinamico::TOtr_ImpressaoBoletoDinamico(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

TOtr_ImpressaoBoletoDinamico::~TOtr_ImpressaoBoletoDinamico() = default;

// Returns the layout chosen in the account's main, active boleto configuration, or 0 when there is
// none. GerarBoletos relies on that 0 to refuse the request.
qint32 TOtr_ImpressaoBoletoDinamico::LayoutDaConta(qint32 pContaCorrente)
{
    // Read fresh: a layout chosen a moment ago on the configuration screen prints at once.
    const Variant v = Transaction()->AbsDataBase()->GetLookup(
        Variant(pContaCorrente), S("FK_CONTA_CORRENTE"), S("CONTA_CORRENTE_BOLETO"), S("FK_LAYOUT_DINAMICO"),
        S("PRINCIPAL = 'S' and STATUS = 0 and FK_LAYOUT_DINAMICO is not null"), nullptr, false);
    return v.IsNull() ? 0 : v.AsInteger();
}

// Joins the title numbers with a comma after each one, the last included: "101" and "102" give
// "101,102,". Titles that MontarLinhas leaves out as not printable are still listed here.
QString TOtr_ImpressaoBoletoDinamico::ListaIDs(const TOtr_CobBanc_TiTuloList &pListaTitulo)
{
    QString lIDs;
    for (int i = 0; i < pListaTitulo.Count(); ++i)
        lIDs += pListaTitulo.GetItem(i).SeuNumero() + QLatin1Char(',');
    return lIDs;
}

// Takes everything the report needs out of the titles, so the rows no longer depend on the list.
// Titles that cannot be printed are passed over, so the result can be shorter than the list, or
// empty.
TOtr_ImpressaoBoletoDinamico::TLinhas TOtr_ImpressaoBoletoDinamico::MontarLinhas(TOtr_CobBanc_TiTuloList &pListaTitulo)
{
    TLinhas lLinhas;
    lLinhas.reserve(size_t(pListaTitulo.Count()));
    for (int i = 0; i < pListaTitulo.Count(); ++i) {
        const TOtr_CobBanc_TiTulo &t = pListaTitulo.GetItem(i);
        if (!TOtr_BoletoRegistro::Imprimivel(t))
            continue;
        TLinha l;
        l.SeuNumero = t.SeuNumero();
        // The row's key is the title's own number, the same one ListaIDs passes to the report, so
        // it has to be a whole number; surrounding blanks are tolerated.
        l.ID = StrToInt(t.SeuNumero().trimmed());
        l.Pix = t.TipoGeracao() == CobBancTpGer_WebService;
        // The invoice of the instalment's receivable, as the database has it now.
        TOtr_CobBanc_TiTulo lCopia;
        // Works on a copy, because the invoice number is replaced below and the caller's title
        // must keep its own.
        lCopia.Assign(t);
        // Cleared before the test, so that an invoice number already in the title is not printed
        // when the document instruction is off or the database has no invoice.
        lCopia.SetNroNota(QString());
        if (t.ImprimeDocInstrucao()) {
            // The join goes in as the table name. Being an inner join, it finds no row for a
            // receivable without an invoice, and the lookup's null then leaves the number blank.
            const Variant n = Transaction()->AbsDataBase()->GetLookup(
                Variant(t.ContaID()), S("C.ID"), S("CONTA C join NOTA_FISCAL NF on NF.ID = C.FK_NOTA_FISCAL"),
                S("NF.NRO_NOTA"), QString(), nullptr, false);
            if (!n.IsNull() && n.AsInteger() != 0)
                lCopia.SetNroNota(QString::number(n.AsInteger()));
        }
        // Has to come after the invoice number is settled, since the printed record is built from
        // the copy as it stands at this moment.
        l.Registro = TOtr_BoletoRegistro::Montar(lCopia);
        lLinhas.push_back(std::move(l));
    }
    return lLinhas;
}

// Writes the rows in the transaction it is given and leaves committing to whoever owns it. With no
// rows it returns before a query is even prepared.
void TOtr_ImpressaoBoletoDinamico::GravarLinhas(TAbsTransaction *pTransacao, const TLinhas &pLinhas)
{
    if (pLinhas.empty())
        return;
    TGravador g(pTransacao);
    for (const TLinha &l : pLinhas)
        g.Gravar(l);
}

// Writes the rows of the latest GerarBoletos call, and does nothing when there has been none yet.
void TOtr_ImpressaoBoletoDinamico::Gerador(TAbsTransaction *pTransacao)
{
    if (FLinhas)
        GravarLinhas(pTransacao, *FLinhas);
}

// The list must hold at least one title, as the first is read without a check. That title's
// account decides the layout for the whole list, so titles of accounts with different layouts
// should not be mixed in one call. A file name comes back just for PDF output; the other three
// outputs return an empty string.
QString TOtr_ImpressaoBoletoDinamico::GerarBoletos(TOtr_CobBanc_TiTuloList &pListaTitulo, bool pGerarPDF,
                                                   qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                                   const QString &pTitulo)
{
    // Looked up before the rows are built, so a missing layout is reported without the invoice
    // lookups having been made for nothing.
    const qint32 lLayout = LayoutDaConta(pListaTitulo.GetItem(0).IDContaCorrenteSistema());
    if (lLayout == 0)
        throw TExceptionValidacao(S("Layout Dinâmico não encontrado!"));
    // The rows are the titles of this request: a preview that writes later needs neither
    // this object nor the caller's list.
    FLinhas = std::make_shared<const TLinhas>(MontarLinhas(pListaTitulo));
    // With instalment 57 the file is Boleto57.pdf, and with 0 it is Boleto.pdf, a name that later
    // calls with 0 share. It matters for PDF output alone.
    const QString lArquivo =
        pContaParcelaID != 0 ? S("Boleto") + QString::number(pContaParcelaID) + S(".pdf") : S("Boleto.pdf");
    const QString lCaption = pTitulo.isEmpty() ? kCaptionPadrao : pTitulo;
    // The report receives two values by position: 0 and then the list of title numbers. The demo
    // fills them the other way round, with a row key first and 0 second.
    const std::vector<Variant> lParametros{Variant(0), Variant(ListaIDs(pListaTitulo))};
    // The callback captures its own shared pointer and not this object. A later call that replaces
    // FLinhas therefore leaves the rows of an open preview intact.
    const TOnBeforeExecute lGerador = [lLinhas = FLinhas](TAbsTransaction *t) { GravarLinhas(t, *lLinhas); };
    // The outputs are tried in order: PDF wins over a printer name, a printer name over the modal
    // preview, and the plain preview is what remains.
    if (pGerarPDF)
        return TRel_VisualizadorDinamico::SetReportFile(lLayout, lParametros, lCaption, TPZ_Sistema::GetTempDir(),
                                                        ExpRel_Pdf, nullptr, lArquivo, lGerador);
    if (!pImpressora.trimmed().isEmpty())
        TRel_VisualizadorDinamico::SetReportPrinter(lLayout, lParametros, lCaption, pImpressora, lGerador);
    else if (pModal)
        TRel_VisualizadorDinamico::SetReportFormShowModal(lLayout, lParametros, lCaption, lGerador);
    else
        TRel_VisualizadorDinamico::SetReportForm(lLayout, lParametros, lCaption, lGerador, QString());
    return QString();
}

// Builds a made-up title with nearly all printed fields filled, so a layout's author can see where
// each one lands. Nothing is read from the database, and amounts other than the document value are
// not set here.
TOtr_ImpressaoBoletoDinamico::TLinha TOtr_ImpressaoBoletoDinamico::LinhaDemo()
{
    TLinha l;
    // Must equal the first report parameter in GerarBoletoDemo, which names the row to print.
    l.ID = 99999;
    l.SeuNumero = S("9999");
    // Without this the writer would leave QR_CODE_PIX null, and the sample code set below would
    // not show.
    l.Pix = true;
    TRegistroBoleto &r = l.Registro;
    r.TipoOcorrencia = -1;
    r.OcorrenciaOriginal = S("01");
    r.DescricaoOcorrenciaOriginal = S("GERAÇÃO DE BOLETO");
    r.QuantidadeParcela = 1;
    r.NroParcela = 2;
    r.ClienteID = 3;
    r.ContaID = 4;
    r.Cedente_Codigo = S("45487");
    r.Cedente_Nome = S("CEDENTE NOME");
    r.Cedente_TipoInscricao = S("J");
    r.Cedente_NumeroCPFCGC = S("11.222.333/0001-81");
    r.Cedente_Rua = S("CEDENTE RUA");
    r.Cedente_Numero = S("445");
    r.Cedente_Complemento = S("CEDENTE COMPLEMENTO");
    r.Cedente_Bairro = S("CEDENTE BAIRRO");
    r.Cedente_Cidade = S("CIDADE");
    r.Cedente_EMail = S("CEDENTE@EXEMPLO.COM.BR");
    r.Cedente_Estado = S("UF");
    r.Cedente_CEP = S("000000000");
    r.Cedente_CC_CodigoAgencia = S("445");
    r.Cedente_CC_DigitoAgencia = S("1");
    r.Cedente_CC_NumeroConta = S("66458");
    r.Cedente_CC_DigitoConta = S("2");
    r.Cedente_CC_NomeCliente = S("CLIENTE JURIDICO");
    r.Cedente_BC_Codigo = S("001");
    r.Cedente_BC_Digito = S("9");
    r.Cedente_BC_Nome = S("BANCO DO BRASIL");
    r.Cedente_CC_AgCodCed = S("454/87");
    r.NossoNumero = S("9945");
    r.Sacado_Nome = S("NOME SACADO");
    r.Sacado_TipoInscricao = S("J");
    r.Sacado_NumeroCPFCGC = S("44.555.666/0001-24");
    r.Sacado_Rua = S("SACADO RUA");
    r.Sacado_Numero = S("994");
    r.Sacado_Complemento = S("COMPLEMENTO S");
    r.Sacado_Bairro = S("BAIRRO S");
    r.Sacado_Cidade = S("CIDADE S");
    r.Sacado_EMail = S("SACADO@EXEMPLO.COM.BR");
    r.Sacado_Estado = S("RJ");
    r.Sacado_CEP = S("00000000");
    r.LocalPagamento = S("LOCAL DE PAGAMENTO");
    r.NossoNumeroCompleto = S("0000000009945");
    r.NumeroDocumento = S("1/1");
    r.Carteira = S("4487");
    r.AceiteDocumento = S("SIM");
    r.EspecieDocumento = S("CH");
    const TDateTime lAgora = Now();
    // Sets the ten dates through their addresses to one and the same instant. Being non-zero, they
    // are all written by Gravar, so no date field of the demo is blank.
    for (TDateTime *d : {&r.DataProcessamento, &r.DataDocumento, &r.DataVencimento, &r.DataOcorrencia, &r.DataCredito,
                         &r.DataAbatimento, &r.DataDesconto, &r.DataMoraJuros, &r.DataProtesto, &r.DataBaixa})
        *d = lAgora;
    r.ValorDocumento = 100;
    r.CodigoBarra = S("00191000000000100000000000000000000000000000");
    r.LinhaDigitavel = S("00190000090000000000000000000000100000000000");
    r.QrCodePix = S("00020126360014BR.GOV.BCB.PIX0114+55119999999995204000053039865406100.005802BR5913NOME "
                    "EXEMPLO6006CIDADE62070503***6304ABCD");
    return l;
}

// The rows belong to the callback, because the preview opened here is not modal and may still be
// on screen after this object is gone.
void TOtr_ImpressaoBoletoDinamico::GerarBoletoDemo(qint32 pId)
{
    const auto lLinhas = std::make_shared<const TLinhas>(TLinhas{LinhaDemo()});
    TRel_VisualizadorDinamico::SetReportForm(
        pId, {Variant(99999), Variant(0)}, S("Boleto Demo"),
        [lLinhas](TAbsTransaction *t) { GravarLinhas(t, *lLinhas); }, QString());
}

// The object made here lives just until the function returns. That is enough, since
// GerarBoletoDemo hands the preview its own hold on the rows.
void TOtr_ImpressaoBoletoDinamico::Demo(qint32 pId)
{
    if (pId == 0)
        throw TExceptionValidacao(S("Selecione o layout dinâmico!"));
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> i(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    i->GerarBoletoDemo(pId);
}

// Reads the layout compiled into the program as a Qt resource. Failing to open it means the
// program was built without the resource, hence an internal error and not a validation message.
QByteArray TOtr_ImpressaoBoletoDinamico::LayoutPadrao()
{
    QFile f(S(":/cobranca/relatorios/RBoletoDinamico.zrl"));
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(S("O layout dinâmico de boleto não está no programa."));
    return f.readAll();
}

// Returns the ID of the standard layout and creates it when it is not there, so calling it again
// gives the same ID. The layout is recognised by its name and model: one that was renamed or
// marked as deleted no longer counts, and a new one is created. Without a database argument the
// default one is used.
qint32 TOtr_ImpressaoBoletoDinamico::GarantirLayoutPadrao(TAbsDataBase *pBase)
{
    static const QString kNome = S("BOLETO DINÂMICO PADRÃO");
    TAbsDataBase *b = pBase ? pBase : TBaseDadosPadrao::BD();
    // min(ID) picks the lowest when several layouts match, which keeps the answer stable. A null
    // DELETADO is read as 'N', so rows without the mark are found too.
    const auto lExistente = [&](TAbsTransaction *t) {
        const Variant v = b->GetLookup(Variant(int(TRDinTp_Boleto)), S("MODELO"), S("SYS_RELATORIO_ITEM"), S("min(ID)"),
                                       S("ID > 0 and DESCRICAO = '") + kNome + S("' and coalesce(DELETADO, 'N') = 'N'"),
                                       t, false);
        return v.IsNull() ? 0 : v.AsInteger();
    };
    if (const qint32 lId = lExistente(nullptr); lId != 0)
        return lId;
    // A transaction of its own ties the folder and the layout together: if the layout cannot be
    // stored, a folder created for it goes away as well.
    std::unique_ptr<TAbsTransaction> t(b->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        // Reuses the folder with the lowest positive ID of that name and creates one just when
        // none is found. The search runs in the same transaction as the insert that may follow.
        const Variant lPasta = b->GetLookup(Variant(S("Boletos")), S("DESCRICAO"), S("SYS_RELATORIO_PASTA"), S("min(ID)"),
                                            S("ID > 0"), t.get(), false);
        qint32 lPastaId = lPasta.IsNull() ? 0 : lPasta.AsInteger();
        if (lPastaId == 0) {
            lPastaId = TRel_ExploradorDinamico::ChaveLivre(b, t.get(), S("GEN_SYS_RELATORIO_PASTA"),
                                                           S("SYS_RELATORIO_PASTA"));
            b->ExecuteSQL(t.get(), S("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO) values (?, 'Boletos')"),
                          {Variant(lPastaId)});
        }
        // May raise when the resource is missing. It runs inside the try block, so the folder
        // inserted above is then rolled back.
        const QByteArray lLayout = LayoutPadrao();
        const qint32 lId =
            TRel_ExploradorDinamico::ChaveLivre(b, t.get(), S("GEN_SYS_RELATORIO_ITEM"), S("SYS_RELATORIO_ITEM"));
        TAbsQuery q(t.get());
        q.SQL().SetText(S("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, "
                          "MODIFICADO, DELETADO, LAYOUT, MODELO) values (:ID, :P, :D, :T, 1, current_timestamp, 'N', "
                          ":L, :M)"));
        q.ParamByName(S("ID")).SetAsInteger(lId);
        q.ParamByName(S("P")).SetAsInteger(lPastaId);
        q.ParamByName(S("D")).SetAsString(kNome);
        // TAMANHO holds the layout's length in bytes and must be written along with the blob it
        // describes.
        q.ParamByName(S("T")).SetAsInteger(int(lLayout.size()));
        q.ParamByName(S("L")).SetAsBlob(lLayout);
        q.ParamByName(S("M")).SetAsInteger(int(TRDinTp_Boleto));
        q.ExecSQL();
        t->Commit();
        // Comes after the commit: dropped earlier, the cached table could be filled again by
        // another reader that does not yet see the new layout.
        b->CacheInvalidate(S("SYS_RELATORIO_ITEM"));
        return lId;
    } catch (...) {
        // The exception may come from the cache call after the commit, when there is no
        // transaction left to roll back.
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}
