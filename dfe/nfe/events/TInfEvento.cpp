/*
 * Supplies the values of an event that follow from its type or its key: captions, type code and
 * issuing body, besides the standard conditions text of the correction letter. Both captions come
 * from one table, searched by type, so the text sent in the XML and the printed title stay side by
 * side. An unknown type gives an empty or a default text rather than an exception, which lets the
 * writer go on and raise alerts.
 */
#include "TInfEvento.h"

#include "SysUtils.h"
#include "dznConversao.h"

// The schema of the correction letter fixes this wording, here in its form without accents, so a
// changed word gets the event refused. The pieces are joined by the compiler: each but the last
// must end in a space, or two words run together.
const QString kCondicaoUsoCCe = QStringLiteral(
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 "
    "e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
    "aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
    "cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.");

namespace {

// Desc goes into the XML, where the schema compares it, so it must match the layout letter by
// letter; Descricao is only for display and is free to differ.
struct TLegendaEvento {
    TDOZuTipoEvento Tipo;
    const char *Desc;        // "descEvento"
    const char *Descricao;   // printed title; nullptr: the same text
};

// Letter case and accents are the layout's: the older captions have none.
constexpr TLegendaEvento kLegendas[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC", "EPEC"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teEPECNFe, "EPEC", "EPEC"},
    {teRegistroCTe, "CT-e Autorizado para NF-e", nullptr},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado", nullptr},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", nullptr},
    {teCTeCancelado, "CT-e Cancelado", nullptr},
    {teMDFeCancelado, "MDF-e Cancelado", nullptr},
    {teVistoriaSuframa, "Vistoria SUFRAMA", nullptr},
    {tePedProrrog1, "Pedido de Prorrogacao", nullptr},
    {tePedProrrog2, "Pedido de Prorrogacao", nullptr},
    {teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao", nullptr},
    {teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao", nullptr},
    {teEventoFiscoPP1, "Evento Fisco", nullptr},
    {teEventoFiscoPP2, "Evento Fisco", nullptr},
    {teEventoFiscoCPP1, "Evento Fisco", nullptr},
    {teEventoFiscoCPP2, "Evento Fisco", nullptr},
    {teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", nullptr},
    {teCTeAutorizado, "CT-e Autorizado", nullptr},
    {teMDFeAutorizado, "MDF-e Autorizado", nullptr},
    {teMDFeAutorizado2, "MDF-e Autorizado", nullptr},
    {teMDFeCancelado2, "MDF-e Cancelado", nullptr},
    {teCancSubst, "Cancelamento por substituicao", nullptr},
    {teComprEntrega, "Comprovante de Entrega do CT-e", nullptr},
    {teComprEntregaNFe, "Comprovante de Entrega da NF-e", nullptr},
    {teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e", nullptr},
    {teAtorInteressadoNFe, "Ator interessado na NF-e", nullptr},
    {teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e", nullptr},
    {teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e", nullptr},
    {teConcFinanceira, "ECONF", nullptr},
    {teCancConcFinanceira, "Cancelamento Conciliação Financeira", nullptr},
    {teCancGenerico, "Cancelamento de Evento", "Evento de Cancelamento"},
    {tePagIntegLibCredPresAdq,
     "Informação de efetivo pagamento integral para liberar crédito presumido do adquirente", nullptr},
    {teImporALCZFM, "Importação em ALC/ZFM não convertida em isenção", nullptr},
    {tePerecPerdaRouboFurtoTranspContratFornec,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo fornecedor", nullptr},
    {teFornecNaoRealizPagAntec, "Fornecimento não realizado com pagamento antecipado", nullptr},
    {teSolicApropCredPres, "Solicitação de Apropriação de crédito presumido", nullptr},
    {teDestItemConsPessoal, "Destinação de item para consumo pessoal", nullptr},
    {tePerecPerdaRouboFurtoTranspContratAqu,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo adquirente", nullptr},
    {teAceiteDebitoApuracaoNotaCredito, "Aceite de débito na apuração por emissão de nota de crédito", nullptr},
    {teImobilizacaoItem, "Imobilização de Item", nullptr},
    {teSolicApropCredCombustivel, "Solicitação de Apropriação de Crédito de Combustível", nullptr},
    {teSolicApropCredBensServicos,
     "Solicitação de Apropriação de Crédito para bens e serviços que dependem de atividade do adquirente", nullptr},
    {teManifPedTransfCredIBSSucessao,
     "Manifestação sobre Pedido de Transferência de Crédito de IBS em Operação de Sucessão", nullptr},
    {teManifPedTransfCredCBSSucessao,
     "Manifestação sobre Pedido de Transferência de Crédito de CBS em Operação de Sucessão", nullptr},
    // The delivery-date update has a caption but no printed title of its own.
    {teAtualizacaoDataPrevisaoEntrega, "Atualização da Data de Previsão de Entrega", "Não Definido"},
};

// Returns the first row of the type, or nullptr when there is none, which both callers test. The
// pointer refers to the constant table and stays valid for the whole run.
const TLegendaEvento *Legenda(TDOZuTipoEvento ATipo)
{
    for (const auto &L : kLegendas)
        if (L.Tipo == ATipo)
            return &L;
    return nullptr;
}

} // namespace

void TDetEvento::SetxCondUso(const QString &AValue)
{
    // An empty value never leaves the field empty but brings the standard text back;
    // LerXMLFromString depends on this when the event read had no conditions text.
    FxCondUso = AValue.isEmpty() ? kCondicaoUsoCCe : AValue;
}

int TInfEvento::cOrgao() const
{
    // Zero means not set, so a code given by the caller wins over the key.
    if (FcOrgao != 0)
        return FcOrgao;
    int Codigo = 0;
    // The first two digits of an access key are the state code: "3525..." gives 35. A key that is
    // too short, or that starts with letters such as "NFe", gives 0, and the size test comes first
    // to keep at() within the text.
    if (chNFe.size() >= 2 && chNFe.at(0).isDigit() && chNFe.at(1).isDigit())
        Codigo = chNFe.left(2).toInt();
    return Codigo;
}

QString TInfEvento::DescEvento() const
{
    const TLegendaEvento *L = Legenda(tpEvento);
    // The table holds UTF-8, and the accents of the newer captions survive only with this
    // conversion. No row gives an empty text.
    return L ? QString::fromUtf8(L->Desc) : QString();
}

QString TInfEvento::TipoEvento() const
{
    try {
        // The conversion raises an exception for a type without a code, and here that becomes an
        // empty text. In GerarEvento the id then has 48 characters instead of 54, so the problem
        // ends as an alert and the batch is still written.
        return PcnTipoEventoParaCodigo(tpEvento);
    } catch (const Exception &) {
        return QString();
    }
}

// Works on the type passed in, not on that of an event. teCancelamento gives "CANCELAMENTO DE
// NF-e", where DescEvento gives "Cancelamento"; teCTeCancelado has no title and falls back on
// "CT-e Cancelado".
QString TInfEvento::DescricaoTipoEvento(TDOZuTipoEvento ATipoEvento)
{
    const TLegendaEvento *L = Legenda(ATipoEvento);
    if (L == nullptr)
        return QStringLiteral("Não Definido");
    return QString::fromUtf8(L->Descricao ? L->Descricao : L->Desc);
}
