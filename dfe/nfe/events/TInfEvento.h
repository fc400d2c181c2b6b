#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeEventos.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"
#include "DateUtils.h"
#include "EDOZuDFeException.h"
#include "NFeItens.h"
#include "NFeIdentificacao.h"   // the authorised-reader list, shared with the document
#include "TDOZuCollection.h"
#include "dznConversaoNFe.h"

// One NF-e event ("infEvento"), its detail ("detEvento") and the authority's answer to it.
// One detail class carries the fields of every event type; each type writes only its own.

class EventoException : public EDOZuException {
public:
    using EDOZuException::EDOZuException;
};

// The recipient of an EPEC.
class TDestinatario {
public:
    QString UF;
    QString CNPJCPF;
    QString idEstrangeiro;
    QString IE;
};

class TitemPedidoCollectionItem {
public:
    Currency qtdeItem;
    int numItem = 0;
};

class TdetPagCollectionItem {
public:
    TdznIndicadorPagamento indPag = ipVista;
    TdznFormaPagamento tPag = fpDinheiro;
    QString xPag;
    Currency vPag;
    TDateTime dPag = 0;
    QString CNPJPag;
    QString UFPag;
    QString CNPJIF;
    TdznBandeiraCartao tBand = bcVisa;
    QString cAut;
    QString CNPJReceb;
    QString UFReceb;
};

class TgIBSgCBS_CredPres {
public:
    double pCredPres = 0;
    double vCredPres = 0;
};

class TgControleEstoque {
public:
    double qConsumo = 0;
    QString uConsumo;
};

class TgControleEstoquePerecimento {
public:
    double qPerecimento = 0;
    QString uPerecimento;
};

class TgControleEstoqueImobilizacao {
public:
    double qImobilizado = 0;
    QString uImobilizado;
};

class TgControleEstoqueComb {
public:
    double qComb = 0;
    QString uComb;
};

class TgControleEstoqueZFM {
public:
    double qtde = 0;
    QString unidade;
};

// The supplier's lost quantity carries its own CBS and IBS values.
class TgControleEstoquePerecimentoForn {
public:
    double qPerecimento = 0;
    QString uPerecimento;
    double vCBS = 0;
    double vIBS = 0;
};

class TgControleEstoqueItemNaoFornecido {
public:
    double qNaoFornecida = 0;
    QString uNaoFornecida;
};

class TgCredPresCollectionItem {
public:
    int nItem = 0;
    double vBCCredPres = 0;
    TgIBSgCBS_CredPres gIBSCredPres;
    TgIBSgCBS_CredPres gCBSCredPres;
    TcCredPres cCredPres = cpNenhum;
};

class TgConsumoCollectionItem {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TgControleEstoque gControleEstoque;
    TDFeReferenciado DFeReferenciado;
};

template <typename TControle>
class TgItemIBSCBS {
public:
    int nItem = 0;
    double vIBS = 0;
    double vCBS = 0;
    TControle gControleEstoque;
};
class TgPerecimentoCollectionItem : public TgItemIBSCBS<TgControleEstoquePerecimento> {};
class TgImobilizacaoCollectionItem : public TgItemIBSCBS<TgControleEstoqueImobilizacao> {};
class TgConsumoCombCollectionItem : public TgItemIBSCBS<TgControleEstoqueComb> {};
class TgConsumoZFMCollectionItem : public TgItemIBSCBS<TgControleEstoqueZFM> {};
class TgPerecimentoFornCollectionItem : public TgItemIBSCBS<TgControleEstoquePerecimentoForn> {};
class TgItemNaoFornecidoCollectionItem : public TgItemIBSCBS<TgControleEstoqueItemNaoFornecido> {};

class TgCreditoCollectionItem {
public:
    int nItem = 0;
    double vCredIBS = 0;
    double vCredCBS = 0;
};

class TitemPedidoCollection final : public TDOZuCollection<TitemPedidoCollectionItem> {};
class TdetPagCollection final : public TDOZuCollection<TdetPagCollectionItem> {};
class TgCredPresCollection final : public TDOZuCollection<TgCredPresCollectionItem> {};
class TgConsumoCollection final : public TDOZuCollection<TgConsumoCollectionItem> {};
class TgPerecimentoCollection final : public TDOZuCollection<TgPerecimentoCollectionItem> {};
class TgImobilizacaoCollection final : public TDOZuCollection<TgImobilizacaoCollectionItem> {};
class TgConsumoCombCollection final : public TDOZuCollection<TgConsumoCombCollectionItem> {};
class TgCreditoCollection final : public TDOZuCollection<TgCreditoCollectionItem> {};
class TgConsumoZFMCollection final : public TDOZuCollection<TgConsumoZFMCollectionItem> {};
class TgPerecimentoFornCollection final : public TDOZuCollection<TgPerecimentoFornCollectionItem> {};
class TgItemNaoFornecidoCollection final : public TDOZuCollection<TgItemNaoFornecidoCollectionItem> {};

// The fixed conditions of use of the correction letter, one line without accents.
extern const QString kCondicaoUsoCCe;

class TDetEvento {
public:
    QString versao;
    QString descEvento;
    QString xCorrecao;
    // An empty text stores the conditions of use of the correction letter instead.
    QString xCondUso() const { return FxCondUso; }
    void SetxCondUso(const QString &AValue);
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TdznTipoAutor tpAutor = taEmpresaEmitente;
    QString verAplic;
    TDateTime dhEmi = 0;
    TTipoNFe tpNF = tnEntrada;
    QString IE;
    TDestinatario dest;
    Currency vNF;
    Currency vICMS;
    Currency vST;
    TitemPedidoCollection itemPedido;
    QString idPedidoCancelado;
    QString chNFeRef;
    TDateTime dhEntrega = 0;
    QString nDoc;
    QString xNome;
    double latGPS = 0;
    double longGPS = 0;
    QString hashComprovante;
    TDateTime dhHashComprovante = 0;
    QString nProtEvento;
    TautXMLCollection autXML;
    TAutorizacao tpAutorizacao = taNaoPermite;
    TDateTime dhTentativaEntrega = 0;
    int nTentativa = 0;
    TtpMotivo tpMotivo = tmNaoEncontrado;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    TDateTime dhHashTentativaEntrega = 0;
    QString UF;
    TdetPagCollection detPag;
    QString tpEventoAut;
    TgCredPresCollection gCredPres;
    TgConsumoCollection gConsumo;
    TgPerecimentoCollection gPerecimento;
    TgImobilizacaoCollection gImobilizacao;
    TgConsumoCombCollection gConsumoComb;
    TgCreditoCollection gCredito;
    TIndAceitacao indAceitacao = iaNaoAceite;
    TgConsumoZFMCollection gConsumoZFM;
    TgPerecimentoFornCollection gPerecimentoForn;
    TgItemNaoFornecidoCollection gItemNaoFornecido;
    TDateTime dPrevEntrega = 0;

private:
    QString FxCondUso;
};

class TInfEvento {
public:
    QString id;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString CNPJ;
    // A stored 0 reads as the state code that begins the access key.
    int cOrgao() const;
    void SetcOrgao(int AValue) { FcOrgao = AValue; }
    int cOrgaoGravado() const { return FcOrgao; }
    QString chNFe;
    TDateTime dhEvento = 0;
    TDOZuTipoEvento tpEvento = teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    // The caption written as "descEvento"; empty for a type without one.
    QString DescEvento() const;
    // The six-digit event code; "-99999" for teNaoMapeado.
    QString TipoEvento() const;
    // The printed title of any event type; "Não Definido" for a type without one.
    static QString DescricaoTipoEvento(TDOZuTipoEvento ATipoEvento);

private:
    int FcOrgao = 0;
};

class TRetchNFePendCollectionItem {
public:
    QString ChavePend;
};
class TRetchNFePendCollection final : public TDOZuCollection<TRetchNFePendCollectionItem> {};

// The authority's answer to one event ("retEvento/infEvento").
class TRetInfEvento {
public:
    QString Id;
    QString NomeArquivo;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TDOZuTipoEvento tpEvento = teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    TDateTime dhRegEvento = 0;
    QString nProt;
    TRetchNFePendCollection chNFePend;
    // The answer's "infEvento" element as read. Kept as Unicode text: an 8-bit code page
    // would lose the characters outside it.
    QString XML;
};
