/*
 * Supplies ready-made events with fixed data, so tests that write, validate and read back start
 * from the same input. Preencher sets the header shared by all types and then, by type, the detail
 * fields that type uses. It clears nothing, so it expects a newly created event. The keys come
 * from Chave and the moments from Quando, which makes repeated runs give the same values.
 */
#pragma once
// Events filled the way the emission and manifestation screens fill them, one per type
// that has a detail, for the writer, schema and read-back tests.
#include <QString>

#include "DOZuChaveAcesso.h"
#include "DateUtils.h"
#include "TEventoNFe.h"

namespace NFeEvAmostras {

// Used both for the event and inside the access key, so the two agree on who issued the document.
// Being inline, it is one object however many sources include the header.
inline const QString kCNPJEmitente = QStringLiteral("12345678000195");

// Changing the number or the model gives a different key for the same issuer and month. The state,
// 35, matches cOrgaoAutor in Preencher.
inline QString Chave(int AModelo = 55, int ANumero = 123, int ASerie = 1)
{
    // The series goes before the number here, the reverse of the parameters of Chave. Both are
    // plain integers, so the compiler would not notice a swap.
    return MontarChaveAcesso(35, EncodeDate(2025, 3, 1), kCNPJEmitente, ASerie, ANumero, 1, 12345678, AModelo);
}

// A TDateTime counts days, with the time of day as the fraction, so adding the two parts gives 1
// March 2025 at 14:05:09.
inline TDateTime Quando() { return EncodeDate(2025, 3, 1) + EncodeTime(14, 5, 9, 0); }

// A valid event of type ATipo, ready to be written and sent.
inline void Preencher(TInfEvento &E, TDOZuTipoEvento ATipo)
{
    E.tpEvento = ATipo;
    E.tpAmb = taHomologacao;
    // A model 55 key, which the substitution case replaces further down.
    E.chNFe = Chave();
    E.CNPJ = kCNPJEmitente;
    E.dhEvento = Quando();
    E.nSeqEvento = 1;
    TDetEvento &D = E.detEvento;
    D.cOrgaoAutor = 35;
    D.verAplic = QStringLiteral("Zelnar 1.0");
    // One protocol number serves two fields: nProt when the event refers to the document's
    // protocol, and nProtEvento when it cancels an earlier event.
    const QString nProt = QStringLiteral("135250000012345");
    switch (ATipo) {
    case teCCe:
        D.xCorrecao = QStringLiteral("Onde se le Rua A, leia-se Rua B.");
        D.SetxCondUso(QString());
        break;
    case teCancelamento:
        D.nProt = nProt;
        D.xJust = QStringLiteral("Pedido cancelado pelo cliente");
        break;
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada:
        D.xJust = QStringLiteral("Mercadoria nao foi entregue");
        break;
    case teEPECNFe:
        D.dhEmi = Quando();
        D.tpNF = tnSaida;
        D.IE = QStringLiteral("110042490114");
        D.dest.UF = QStringLiteral("RJ");
        // Written with punctuation, while the other CNPJs in this header are bare digits. Keep the
        // difference so that both forms stay covered.
        D.dest.CNPJCPF = QStringLiteral("11.222.333/0001-81");
        D.dest.IE = QStringLiteral("12345678");
        D.vNF = 1500.5;
        // Consistent with the total above: 12 percent of 1500.5 is 180.06.
        D.vICMS = 180.06;
        D.vST = 0;
        break;
    case tePedProrrog1:
    case tePedProrrog2:
        D.nProt = nProt;
        D.itemPedido.New().numItem = 1;
        // Items(0) is the item just added only because the list was empty. On an event that
        // already had items, the quantity would land on the wrong one.
        D.itemPedido.Items(0).qtdeItem = 10;
        break;
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        // The identifier is put together from a prefix, the document's key and a two-digit
        // sequence. The same prefix serves both types of this case.
        D.idPedidoCancelado = QStringLiteral("ID111500") + Chave() + QStringLiteral("01");
        D.nProt = nProt;
        break;
    case teCancSubst:
        // Replaces the key set above, because both documents of a substitution here are model 65.
        // The reference below takes number 124, so the cancelled note and its substitute have
        // different keys.
        E.chNFe = Chave(65);
        D.nProt = nProt;
        D.xJust = QStringLiteral("Substituida pela nota seguinte");
        D.chNFeRef = Chave(65, 124);
        break;
    case teComprEntregaNFe:
        D.dhEntrega = Quando();
        D.nDoc = QStringLiteral("123456789");
        D.xNome = QStringLiteral("Maria da Silva");
        // Both coordinates have an exact binary form, so reading them back brings no rounding
        // difference.
        D.latGPS = -23.5;
        D.longGPS = -46.625;
        D.hashComprovante = QStringLiteral("2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
        D.dhHashComprovante = Quando();
        break;
    // These cancel an earlier event and not the document, so the protocol goes into nProtEvento
    // and nProt stays untouched.
    case teCancComprEntregaNFe:
    case teCancInsucessoEntregaNFe:
    case teCancConcFinanceira:
        D.nProtEvento = nProt;
        break;
    case teAtorInteressadoNFe:
        D.tpAutor = taEmpresaEmitente;
        D.autXML.New().CNPJCPF = QStringLiteral("11222333000181");
        D.tpAutorizacao = taPermite;
        break;
    case teInsucessoEntregaNFe:
        D.UF = QStringLiteral("SP");
        D.dhTentativaEntrega = Quando();
        D.nTentativa = 2;
        D.tpMotivo = tmOutro;
        D.xJustMotivo = QStringLiteral("Endereco sem numero e sem referencia");
        D.latGPS = -23.5;
        D.longGPS = -46.625;
        D.hashTentativaEntrega = QStringLiteral("2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
        D.dhHashTentativaEntrega = Quando();
        break;
    // The braces give the reference its own scope. Without them, later case labels would jump over
    // its initialisation and the code would not compile.
    case teConcFinanceira: {
        TdetPagCollectionItem &P = D.detPag.New();
        P.indPag = ipVista;
        P.tPag = fpCartaoCredito;
        P.vPag = 100;
        P.dPag = EncodeDate(2025, 3, 2);
        P.CNPJPag = QStringLiteral("11222333000181");
        P.UFPag = QStringLiteral("SP");
        P.tBand = bcMasterCard;
        P.cAut = QStringLiteral("A1B2C3");
        break;
    }
    case teCancGenerico:
        // Unlike the specific cancellations above, the generic one also has to say which type of
        // event it cancels.
        D.tpEventoAut = QStringLiteral("112110");
        D.nProtEvento = nProt;
        break;
    case tePagIntegLibCredPresAdq:
        D.tpAutor = taEmpresaEmitente;
        break;
    case teImporALCZFM: {
        // Has to be a reference: New() hands back the item held in the list, and values put into a
        // copy would be lost. The cases below follow the same pattern.
        auto &I = D.gConsumoZFM.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qtde = 2.5;
        I.gControleEstoque.unidade = QStringLiteral("UN");
        break;
    }
    // Close in name to teImporALCZFM's neighbour for the acquirer further down, but it fills
    // another list, gPerecimentoForn, and carries tax amounts inside the stock control as well.
    case tePerecPerdaRouboFurtoTranspContratFornec: {
        auto &I = D.gPerecimentoForn.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qPerecimento = 2.5;
        I.gControleEstoque.uPerecimento = QStringLiteral("KG");
        I.gControleEstoque.vIBS = 0.5;
        I.gControleEstoque.vCBS = 0.75;
        break;
    }
    case teFornecNaoRealizPagAntec: {
        auto &I = D.gItemNaoFornecido.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qNaoFornecida = 3;
        I.gControleEstoque.uNaoFornecida = QStringLiteral("CX");
        break;
    }
    case teSolicApropCredPres: {
        D.tpAutor = taEmpresaEmitente;
        auto &I = D.gCredPres.New();
        I.nItem = 1;
        I.vBCCredPres = 100;
        I.cCredPres = cp01;
        I.gIBSCredPres = {1.5, 1.5};
        I.gCBSCredPres = {2.5, 2.5};
        break;
    }
    case teDestItemConsPessoal: {
        D.tpAutor = taEmpresaDestinataria;
        auto &I = D.gConsumo.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qConsumo = 1;
        I.gControleEstoque.uConsumo = QStringLiteral("UN");
        // Number 200 keeps the referenced document distinct from the event's own, which is 123, so
        // a mix-up of the two keys shows.
        I.DFeReferenciado.chaveAcesso = Chave(55, 200);
        I.DFeReferenciado.nItem = 1;
        break;
    }
    case tePerecPerdaRouboFurtoTranspContratAqu: {
        D.tpAutor = taEmpresaDestinataria;
        auto &I = D.gPerecimento.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qPerecimento = 1;
        I.gControleEstoque.uPerecimento = QStringLiteral("UN");
        break;
    }
    case teAceiteDebitoApuracaoNotaCredito:
    case teManifPedTransfCredIBSSucessao:
    case teManifPedTransfCredCBSSucessao:
        // Three types share the acceptance flag but not the author: the debit acceptance comes
        // from the recipient, the two succession transfers from the successor company.
        D.tpAutor = ATipo == teAceiteDebitoApuracaoNotaCredito ? taEmpresaDestinataria : taEmpresaSucessora;
        D.indAceitacao = iaAceite;
        break;
    case teImobilizacaoItem: {
        D.tpAutor = taEmpresaDestinataria;
        auto &I = D.gImobilizacao.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qImobilizado = 1;
        I.gControleEstoque.uImobilizado = QStringLiteral("UN");
        break;
    }
    case teSolicApropCredCombustivel: {
        D.tpAutor = taEmpresaDestinataria;
        auto &I = D.gConsumoComb.New();
        I.nItem = 1;
        I.vIBS = 1.5;
        I.vCBS = 2.25;
        I.gControleEstoque.qComb = 50;
        I.gControleEstoque.uComb = QStringLiteral("LT");
        break;
    }
    case teSolicApropCredBensServicos: {
        D.tpAutor = taEmpresaDestinataria;
        auto &I = D.gCredito.New();
        I.nItem = 1;
        I.vCredIBS = 10;
        I.vCredCBS = 20;
        break;
    }
    case teAtualizacaoDataPrevisaoEntrega:
        D.dPrevEntrega = EncodeDate(2025, 7, 15);
        break;
    // Types without a case keep just the common header, the author's state and the application
    // version.
    default:
        break;
    }
}

} // namespace NFeEvAmostras
