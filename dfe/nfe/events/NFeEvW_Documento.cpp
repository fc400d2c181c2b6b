// The "detEvento" groups of the events about a document and its delivery.
#include "TEventoNFe.h"

#include "Auxiliares.h"
#include "DOZuChaveAcesso.h"
#include "TPZ_String.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"

namespace {

const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

const QString kCondicaoUsoAtorInteressado = QStringLiteral(
    "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste "
    "evento a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e");

// Every detail begins with the caption of its type.
void Descricao(TDOZuXmlWriter &AWriter, TDOZuXmlNode *ADet, const char *AId, const QString &ACaption)
{
    AWriter.AddNodeEm(ADet, tcStr, QString::fromLatin1(AId), QStringLiteral("descEvento"), 4, 60, 1, ACaption);
}

} // namespace

void TEventoNFe::GerarDetCCe(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Carta de Correcao");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP20"), QStringLiteral("xCorrecao"), 15, 1000, 1, D.xCorrecao);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP20a"), QStringLiteral("xCondUso"), 1, 5000, 1, D.xCondUso());
}

void TEventoNFe::GerarDetCancelamento(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Cancelamento");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP20"), QStringLiteral("nProt"), 15, 17, 1, D.nProt);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("xJust"), 15, 255, 1, D.xJust);
}

void TEventoNFe::GerarDetManifestacao(TDOZuXmlNode *ADet, const TInfEvento &E)
{
    const QString Desc = E.DescEvento();
    Descricao(*this, ADet, "HP19", Desc);
    if (E.tpEvento == teManifDestDesconhecimento || E.tpEvento == teManifDestOperNaoRealizada)
        AddNodeEm(ADet, tcStr, QStringLiteral("HP20"), QStringLiteral("xJust"), 15, 255,
                  E.tpEvento == teManifDestOperNaoRealizada ? 1 : 0, E.detEvento.xJust);
}

void TEventoNFe::GerarDetEPEC(TDOZuXmlNode *ADet, const TInfEvento &E)
{
    const TDetEvento &D = E.detEvento;
    const QString Desc = QStringLiteral("EPEC");
    const QString UFAutor = CodigoUFParaSiglaAux(D.cOrgaoAutor);
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, QStringLiteral("1"));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP23"), QStringLiteral("dhEmi"), 1, 50, 1, DataHoraComFuso(D.dhEmi, UFAutor));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP24"), QStringLiteral("tpNF"), 1, 1, 1, PcnTipoNFeParaTexto(D.tpNF));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP25"), QStringLiteral("IE"), 2, 14, 1, D.IE);

    const bool NFe = DigitosDaChave(E.chNFe).mid(20, 2) == QLatin1String("55");
    const TDestinatario &Dest = D.dest;
    const QString doc = TPZ_String::GetNumbersAndLetters(Dest.CNPJCPF).toUpper();
    const bool temDest = !Dest.UF.trimmed().isEmpty() && (!doc.isEmpty() || !Dest.idEstrangeiro.trimmed().isEmpty());
    const auto Valores = [&](TDOZuXmlNode *APai, bool AComST) {
        AddNodeEm(APai, tcDe2, QStringLiteral("HP32"), QStringLiteral("vNF"), 1, 15, 1, D.vNF,
                  QStringLiteral("Valor Total do DF-e"));
        AddNodeEm(APai, tcDe2, QStringLiteral("HP33"), QStringLiteral("vICMS"), 1, 15, 1, D.vICMS,
                  QStringLiteral("Valor do ICMS"));
        if (AComST)
            AddNodeEm(APai, tcDe2, QStringLiteral("HP34"), QStringLiteral("vST"), 1, 15, 1, D.vST,
                      S("Valor TOTAL Icms substituição Tributária"));
    };

    if (NFe || temDest) {
        TDOZuXmlNode *dest = Document()->CreateElement(QStringLiteral("dest"));
        ADet->AppendChild(dest);
        AddNodeEm(dest, tcStr, QStringLiteral("HP27"), QStringLiteral("UF"), 2, 2, 1, Dest.UF);
        if (!Dest.idEstrangeiro.trimmed().isEmpty() || Dest.UF.trimmed() == QLatin1String("EX")) {
            AddNodeEm(dest, tcStr, QStringLiteral("HP30"), QStringLiteral("idEstrangeiro"), 5, 20, 1, Dest.idEstrangeiro);
        } else if (doc.size() == 14) {
            AddNodeEm(dest, tcStr, QStringLiteral("HP28"), QStringLiteral("CNPJ"), 14, 14, 1, doc, QStringLiteral("CNPJ(MF)"));
            if (!CNPJValidoAux(doc))
                RegistrarAlerta(QStringLiteral("HP28"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), kConteudoInvalido);
        } else {
            AddNodeEm(dest, tcStr, QStringLiteral("HP29"), QStringLiteral("CPF"), 11, 11, 1, doc, QStringLiteral("CPF"));
            if (!CPFValidoAux(doc))
                RegistrarAlerta(QStringLiteral("HP29"), QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
        }
        if (NFe) {
            AddNodeEm(dest, tcStr, QStringLiteral("HP31"), QStringLiteral("IE"), 2, 14, 0, Dest.IE);
            Valores(dest, true);
        }
    }
    if (!NFe)
        Valores(ADet, false);
}

void TEventoNFe::GerarDetPedProrrog(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Pedido de Prorrogacao");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP20"), QStringLiteral("nProt"), 15, 17, 1, D.nProt);
    for (const TitemPedidoCollectionItem &I : D.itemPedido) {
        TDOZuXmlNode *item = Document()->CreateElement(QStringLiteral("itemPedido"));
        ADet->AppendChild(item);
        item->SetAttribute(QStringLiteral("numItem"), QString::number(I.numItem));
        AddNodeEm(item, tcDe2, QStringLiteral("HP22"), QStringLiteral("qtdeItem"), 1, 15, 1, I.qtdeItem);
    }
    AlertaOcorrencias(QStringLiteral("itemPedido"), D.itemPedido.Count(), 990);
}

void TEventoNFe::GerarDetCanPedProrrog(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Cancelamento de Pedido de Prorrogacao");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP20"), QStringLiteral("idPedidoCancelado"), 54, 54, 1, D.idPedidoCancelado);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("nProt"), 15, 17, 1, D.nProt);
}

void TEventoNFe::GerarDetCancSubst(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Cancelamento por substituicao");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, QStringLiteral("1"));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP23"), QStringLiteral("nProt"), 15, 17, 1, D.nProt);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP24"), QStringLiteral("xJust"), 15, 255, 1, D.xJust);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP25"), QStringLiteral("chNFeRef"), 44, 44, 1, D.chNFeRef,
              QStringLiteral("Chave do DFe"));
    if (!ValidarChaveAcesso(D.chNFeRef))
        RegistrarAlerta(QStringLiteral("HP31"), QStringLiteral("chNFeRef"), QString(),
                        S("Chave de NF-e Refenciada inválida"));
}

void TEventoNFe::GerarDetComprEntrega(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Comprovante de Entrega da NF-e");
    const QString UFAutor = CodigoUFParaSiglaAux(D.cOrgaoAutor);
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, QStringLiteral("1"));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP23"), QStringLiteral("dhEntrega"), 25, 25, 1,
              DataHoraComFuso(D.dhEntrega, UFAutor), S("Data de emissão"));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP24"), QStringLiteral("nDoc"), 2, 20, 1, D.nDoc);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP25"), QStringLiteral("xNome"), 2, 60, 1, D.xNome);
    AddNodeEm(ADet, tcDe6, QStringLiteral("HP26"), QStringLiteral("latGPS"), 1, 10, 0, D.latGPS);
    AddNodeEm(ADet, tcDe6, QStringLiteral("HP27"), QStringLiteral("longGPS"), 1, 11, 0, D.longGPS);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP28"), QStringLiteral("hashComprovante"), 28, 28, 1, D.hashComprovante);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP29"), QStringLiteral("dhHashComprovante"), 25, 25, 1,
              DataHoraComFuso(D.dhHashComprovante, UFAutor), S("Data de emissão"));
}

void TEventoNFe::GerarDetCancComprEntrega(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Cancelamento Comprovante de Entrega da NF-e");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, QStringLiteral("1"));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP23"), QStringLiteral("nProtEvento"), 15, 17, 1, D.nProtEvento);
}

void TEventoNFe::GerarDetAtorInteressado(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Ator interessado na NF-e");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, TipoAutorToStr(D.tpAutor));
    AddNodeEm(ADet, tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    for (const TautXMLCollectionItem &A : D.autXML) {
        TDOZuXmlNode *aut = Document()->CreateElement(QStringLiteral("autXML"));
        ADet->AppendChild(aut);
        if (TDOZuXmlNode *doc = AddElementoCNPJCPF(QStringLiteral("HP24"), QStringLiteral("HP25"), A.CNPJCPF, true, true))
            aut->AppendChild(doc);
    }
    AlertaOcorrencias(QStringLiteral("autXML"), D.autXML.Count(), 1);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP27"), QStringLiteral("tpAutorizacao"), 1, 1, 0, AutorizacaoToStr(D.tpAutorizacao));
    if (D.tpAutorizacao == taPermite)
        AddNodeEm(ADet, tcStr, QStringLiteral("HP28"), QStringLiteral("xCondUso"), 1, 255, 1, kCondicaoUsoAtorInteressado);
}

void TEventoNFe::GerarDetInsucessoEntrega(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Insucesso na Entrega da NF-e");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("P20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("P21"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("P30"), QStringLiteral("dhTentativaEntrega"), 1, 50, 1,
              DataHoraComFuso(D.dhTentativaEntrega, D.UF));
    AddNodeEm(ADet, tcInt, QStringLiteral("P31"), QStringLiteral("nTentativa"), 3, 3, 0, D.nTentativa);
    AddNodeEm(ADet, tcStr, QStringLiteral("P32"), QStringLiteral("tpMotivo"), 1, 1, 1, TpMotivoToStr(D.tpMotivo));
    if (D.tpMotivo == tmOutro)
        AddNodeEm(ADet, tcStr, QStringLiteral("P33"), QStringLiteral("xJustMotivo"), 25, 250, 0, D.xJustMotivo);
    AddNodeEm(ADet, tcDe6, QStringLiteral("P34"), QStringLiteral("latGPS"), 1, 10, 0, D.latGPS);
    AddNodeEm(ADet, tcDe6, QStringLiteral("P35"), QStringLiteral("longGPS"), 1, 11, 0, D.longGPS);
    // A 20-byte hash in base64, like the receipt's: 28 characters of text.
    AddNodeEm(ADet, tcStr, QStringLiteral("P36"), QStringLiteral("hashTentativaEntrega"), 28, 28, 1, D.hashTentativaEntrega);
    AddNodeEm(ADet, tcStr, QStringLiteral("P37"), QStringLiteral("dhHashTentativaEntrega"), 25, 25, 0,
              DataHoraComFuso(D.dhHashTentativaEntrega, D.UF));
}

void TEventoNFe::GerarDetCancInsucessoEntrega(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("Cancelamento Insucesso na Entrega da NF-e");
    Descricao(*this, ADet, "HP19", Desc);
    AddNodeEm(ADet, tcInt, QStringLiteral("P20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    AddNodeEm(ADet, tcStr, QStringLiteral("P21"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("HP23"), QStringLiteral("nProtEvento"), 15, 17, 1, D.nProtEvento);
}

void TEventoNFe::GerarDetConcFinanceira(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = QStringLiteral("ECONF");
    Descricao(*this, ADet, "P19", Desc);
    AddNodeEm(ADet, tcStr, QStringLiteral("P20"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    for (const TdetPagCollectionItem &P : D.detPag) {
        TDOZuXmlNode *pag = Document()->CreateElement(QStringLiteral("detPag"));
        ADet->AppendChild(pag);
        AddNodeEm(pag, tcStr, QStringLiteral("P22"), QStringLiteral("indPag"), 1, 1, 0, IndPagToStr(P.indPag),
                  QStringLiteral("Indicador da forma de pagamento"));
        AddNodeEm(pag, tcStr, QStringLiteral("P23"), QStringLiteral("tPag"), 2, 2, 1, FormaPagamentoToStr(P.tPag),
                  QStringLiteral("Forma de Pagamento"));
        AddNodeEm(pag, tcStr, QStringLiteral("P24"), QStringLiteral("xPag"), 2, 60, 0, P.xPag,
                  S("Descrição da forma de Pagamento"));
        AddNodeEm(pag, tcDe2, QStringLiteral("P25"), QStringLiteral("vPag"), 1, 15, 1, P.vPag,
                  QStringLiteral("Valor do Pagamento"));
        AddNodeEm(pag, tcDat, QStringLiteral("P26"), QStringLiteral("dPag"), 10, 10, 1, Variant::FromDate(P.dPag),
                  S("Data de pagamento do Documento de Arrecadação"));
        if (!P.CNPJPag.trimmed().isEmpty() || !P.UFPag.trimmed().isEmpty()) {
            AddNodeEm(pag, tcStr, QStringLiteral("P28"), QStringLiteral("CNPJPag"), 14, 14, 1, P.CNPJPag,
                      QStringLiteral("CNPJ Transacional do Pagamento"));
            AddNodeEm(pag, tcStr, QStringLiteral("P29"), QStringLiteral("UFPag"), 2, 2, 1, P.UFPag,
                      S("UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
            AddNodeEm(pag, tcStr, QStringLiteral("P30"), QStringLiteral("CNPJIF"), 14, 14, 0, P.CNPJIF,
                      S("CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente."));
            AddNodeEm(pag, tcStr, QStringLiteral("P31"), QStringLiteral("tBand"), 2, 2, 0, BandeiraCartaoToStr(P.tBand),
                      S("Bandeira da Operadora de Cartão"));
            AddNodeEm(pag, tcStr, QStringLiteral("P32"), QStringLiteral("cAut"), 1, 128, 0, P.cAut,
                      S("Número da Autorização"));
        }
        if (!P.CNPJReceb.trimmed().isEmpty() || !P.UFReceb.trimmed().isEmpty()) {
            AddNodeEm(pag, tcStr, QStringLiteral("P28"), QStringLiteral("CNPJReceb"), 14, 14, 1, P.CNPJReceb,
                      S("CNPJ do beneficiário do pagamento"));
            AddNodeEm(pag, tcStr, QStringLiteral("P29"), QStringLiteral("UFReceb"), 2, 2, 1, P.UFReceb,
                      S("UF do CNPJ do estabelecimento beneficiário do pagamento."));
        }
    }
    AlertaOcorrencias(QStringLiteral("dePag"), D.detPag.Count(), 100);
}

void TEventoNFe::GerarDetCancConcFinanceira(TDOZuXmlNode *ADet, const TDetEvento &D)
{
    const QString Desc = S("Cancelamento Conciliação Financeira");
    Descricao(*this, ADet, "P19", Desc);
    AddNodeEm(ADet, tcStr, QStringLiteral("P22"), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);
    AddNodeEm(ADet, tcStr, QStringLiteral("P23"), QStringLiteral("nProtEvento"), 15, 17, 1, D.nProtEvento);
}
