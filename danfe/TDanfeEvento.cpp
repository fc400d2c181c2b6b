/*
 * Turns one NF-e event into a printable report. Ler takes the event out of XML text and rejects
 * kinds it does not accept; the report constructor then composes the text blocks, stores them as
 * one row of an in-memory record set and binds that row to the layout. Running the report yields
 * the document, which TDanfeEvento::Gerar does in one call with a temporary report object.
 */
#include "danfe/TDanfeEvento.h"

#include "Auxiliares.h"
#include "TAbsMemDataSet.h"
#include "TEventoNFe.h"
#include "TField.h"
#include "TNFe.h"
#include "danfe/TDanfeNFe.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutEvento()
{
    Q_INIT_RESOURCE(danfe_layouts);
}

namespace {

// These names become the columns of the record set, and the constructor writes to them by name, so
// a new block needs its name here first.
const char *const kCampos[] = {"TITULO", "EMITENTE", "DESTINATARIO", "REFERENCIA", "ROTULO_TEXTO", "TEXTO", "EVENTO",
                               "CONDICOES"};

QString Endereco(const QString &ALogradouro, const QString &ANumero, const QString &AComplemento, const QString &ABairro,
                 const QString &AMunicipio, const QString &AUF, int ACEP, const QString &AFone)
{
    // A CEP kept as a number has lost its leading zeros: 1310100 is padded to 01310100 and printed
    // as 01310-100. Zero prints nothing.
    const QString lCEP = ACEP > 0 ? QStringLiteral("%1").arg(ACEP, 8, 10, QLatin1Char('0')) : QString();
    // One arg call takes all seven values, so a percent sign and digit inside an address is not
    // taken for a later place marker.
    return S("Endereço: %1   N°: %2   Complemento: %3\nBairro: %4   Cidade: %5   UF: %6   Cep: %7\n")
               .arg(ALogradouro, ANumero, AComplemento, ABairro, AMunicipio, AUF,
                    lCEP.isEmpty() ? QString() : lCEP.left(5) + QLatin1Char('-') + lCEP.mid(5))
        + S("Fone: ") + AFone;
}

QString Emitente(const TInfEvento &E, const TNFe *N)
{
    // Without the invoice just the CNPJ is taken from the event, so the name stays blank.
    if (!N)
        return S("Empresa: \nCNPJ: %1").arg(TDanfeNFe::CNPJCPF(E.CNPJ));
    const TEmit &e = N->Emit;
    const TenderEmit &a = e.EnderEmit;
    return S("Empresa: ") + e.xNome + QLatin1Char('\n')
        + Endereco(a.xLgr, a.nro, a.xCpl, a.xBairro, a.xMun, a.UF, a.CEP, a.fone)
        + S("\nCNPJ: %1   I.E.: %2").arg(TDanfeNFe::CNPJCPF(e.CNPJCPF), e.IE);
}

QString Destinatario(const TInfEvento &E, const TNFe *N)
{
    const bool lHomologacao = E.tpAmb == taHomologacao;
    // Without the invoice, an event outside homologation leaves the block empty.
    if (!N)
        return lHomologacao ? S("Empresa: ") + TDanfeEvento::DestinatarioHomologacao() : QString();
    const TDest &d = N->Dest;
    const TEnderDest &a = d.EnderDest;
    const bool lExterior = a.UF == QLatin1String("EX");
    // In homologation the recipient is the environment's own, as SEFAZ requires.
    const QString lNome = lHomologacao ? TDanfeEvento::DestinatarioHomologacao() : d.xNome;
    // The fixed number replaces the recipient's in homologation unless the address is abroad (UF
    // EX); then, and in production, the foreign identification stands in when there is no CNPJ or
    // CPF.
    const QString lDoc = lHomologacao && !lExterior ? S("99.999.999/0001-91")
                                                    : TDanfeNFe::CNPJCPF(d.CNPJCPF.isEmpty() ? d.idEstrangeiro : d.CNPJCPF);
    return S("Empresa: ") + lNome + QLatin1Char('\n') + Endereco(a.xLgr, a.nro, a.xCpl, a.xBairro, a.xMun, a.UF, a.CEP, a.fone)
        + S("\nCNPJ: %1   I.E.: %2").arg(lDoc, lHomologacao ? QString() : d.IE);
}

QString DataHora(TDateTime AData)
{
    return AData > 0 ? TDanfeNFe::Data(AData) + S(" ") + TDanfeNFe::Hora(AData) : QString();
}

}  // namespace

QString TDanfeEvento::TituloCartaCorrecao()
{
    return S("Carta de Correção Eletronica - CCe");
}

QString TDanfeEvento::TituloCancelamento()
{
    return S("Cancelamento de NF-e");
}

QString TDanfeEvento::DestinatarioHomologacao()
{
    return S("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

QString TDanfeEvento::CondicoesDeUso()
{
    return S("A Carta de Correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de dezembro de 1970 e pode "
             "ser utilizada para regularização de erro ocorrido na emissão de documento fiscal, desde que o erro não esteja "
             "relacionado com: I - as variáveis que determinam o valor do imposto tais como: base de cálculo, alíquota, "
             "diferença de preço, quantidade, valor da operação ou da prestação; II - a correção de dados cadastrais que "
             "implique mudança do remetente ou do destinatário; III - a data de emissão ou de saída.");
}

void TDanfeEvento::Ler(const QByteArray &AXml, TInfEventoCollectionItem &AEvento, const QString &ADocumento)
{
    TEventoNFe lLeitor;
    bool lLido = false;
    try {
        lLido = lLeitor.LerXMLFromString(QString::fromUtf8(AXml)) && lLeitor.Evento.Count() > 0;
    } catch (const std::exception &) {
        // A parser failure ends in the same message as a wrong kind of document.
        lLido = false;
    }
    // Evento[0] is read only after a successful read with at least one event; otherwise the
    // unmapped type stands in.
    const TDOZuTipoEvento lTipo = lLido ? lLeitor.Evento[0].InfEvento.tpEvento : teNaoMapeado;
    if (!lLido || (lTipo != teCCe && lTipo != teCancelamento))
        throw TExceptionValidacao(S("O XML de %1 não é uma carta de correção nem um cancelamento de NF-e que possa ser lido: "
                                    "o evento não pode ser impresso.")
                                      .arg(ADocumento));
    // Assigned last, so AEvento keeps its old contents when the reading raises.
    AEvento = lLeitor.Evento[0];
}

class TDanfeEventoRelatorio::TDados {
public:
    TDados()
    {
        for (const char *c : kCampos)
            Evento.FieldDefs().Add(S(c), ftString, 8000);
        Evento.CreateDataSet();
    }
    TAbsMemDataSet Evento;
};

TDanfeEventoRelatorio::TDanfeEventoRelatorio(const TInfEventoCollectionItem &AEvento, const TNFe *ANFe)
    : FRelatorio(std::make_unique<TRelatorio>()), FDados(std::make_unique<TDados>())
{
    InicializarLayoutEvento();
    TRelatorio &r = *FRelatorio;
    r.LoadFromFile(S(":/danfe/relatorios/evento-nfe.zrl"));
    const TInfEvento &E = AEvento.InfEvento;
    const TRetInfEvento &R = AEvento.RetInfEvento;
    // This flag picks all the wording below: an event that is not a correction letter is laid out
    // as a cancellation.
    const bool lCCe = E.tpEvento == teCCe;
    const QString lChave = TDanfeNFe::ChaveFormatada(E.chNFe);
    // Number and series sit in the key when the document is not at hand.
    const QString lDigitos = lChave.simplified().remove(QLatin1Char(' '));
    // In the 44-digit key the series takes positions 22 to 24 and the number 25 to 33, counted
    // from zero: 001 gives 1 and 000000123 gives 123. A missing key gives 0 for both.
    const int lNumero = ANFe ? ANFe->Ide.nNF : lDigitos.mid(25, 9).toInt();
    const int lSerie = ANFe ? ANFe->Ide.serie : lDigitos.mid(22, 3).toInt();

    TAbsMemDataSet &d = FDados->Evento;
    const auto lSet = [&d](const char *ACampo, const QString &AValor) { d.FieldByName(S(ACampo))->SetAsString(AValor); };
    d.Append();
    lSet("TITULO", lCCe ? TDanfeEvento::TituloCartaCorrecao() : TDanfeEvento::TituloCancelamento());
    lSet("EMITENTE", Emitente(E, ANFe));
    lSet("DESTINATARIO", Destinatario(E, ANFe));
    lSet("REFERENCIA", S("A Nota Fiscal de Nro: %1, Serie : %2, Dt Emissão: %3\nChave de Acesso: %4")
                           .arg(lNumero)
                           .arg(lSerie)
                           .arg(ANFe ? TDanfeNFe::Data(ANFe->Ide.dEmi) : QString(), lChave));
    lSet("ROTULO_TEXTO", lCCe ? S("Correção :") : S("Justificativa :"));
    lSet("TEXTO", lCCe ? E.detEvento.xCorrecao : E.detEvento.xJust);
    // The registration time in the return is preferred; the event's own time is used when the
    // return has none.
    QString lEvento = S("Cod. do Evento: %1   Sequencia : %2   Cod. do Orgão Receptor : %3\nID : %4\n")
                          .arg(E.TipoEvento())
                          .arg(E.nSeqEvento)
                          .arg(E.cOrgao())
                          .arg(E.id)
                      + S("Data/Hora : %1   Protocolo de Autorização : %2")
                            .arg(DataHora(R.dhRegEvento > 0 ? R.dhRegEvento : E.dhEvento), R.nProt);
    // This is the protocol of the cancelled invoice; the one above belongs to the event's
    // registration.
    if (!lCCe)
        lEvento += S("\nProtocolo da NF-e cancelada : ") + E.detEvento.nProt;
    lSet("EVENTO", lEvento);
    lSet("CONDICOES", lCCe ? TDanfeEvento::CondicoesDeUso() : QString());
    d.Post();
    d.First();
    r.PipelinePorNome(S("Evento"))->SetDataSet(&d);
    // A cancellation hides these items; a name the layout lacks is skipped.
    for (const char *lNome : {"Comunicado", "Referente", "Irregularidades", "CondicoesRotulo", "Condicoes"})
        if (TRelItem *i = r.ItemPorNome(S(lNome)))
            i->SetVisivel(lCCe);
    if (TRelItem *i = r.ItemPorNome(S("MarcaAmbiente")))
        i->SetVisivel(E.tpAmb == taHomologacao);
    r.SetTitulo((lCCe ? S("CCe - Carta de Correcao ") : S("Cancelamento NF-e ")) + TDanfeNFe::Numero9(lNumero));
}

TDanfeEventoRelatorio::~TDanfeEventoRelatorio() = default;

std::shared_ptr<TRelDocumento> TDanfeEventoRelatorio::Gerar()
{
    // Back to the first row, so a second run finds the data again.
    FDados->Evento.First();
    return TRelGerador(*FRelatorio).Gerar();
}

std::shared_ptr<TRelDocumento> TDanfeEvento::Gerar(const TInfEventoCollectionItem &AEvento, const TNFe *ANFe)
{
    // The report and its data end with this statement; the shared pointer keeps the document
    // alive.
    return TDanfeEventoRelatorio(AEvento, ANFe).Gerar();
}
