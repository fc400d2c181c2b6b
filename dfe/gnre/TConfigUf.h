#pragma once
#include <memory>

#include "DOZuDFeTipos.h"
#include "dznLeitor.h"
#include "dfe/nfe/model/TDOZuCollection.h"

// The configuration service's answer: what a state demands on a guide in general and, per
// revenue, the flags and code lists (details, products, periods, kinds of origin document,
// additional fields). Flags are texts as sent; "S" means yes.

class TRetInfCodigo {
public:
    int codigo = 0;
    QString descricao;
};
using TRetInfDetalhamentoReceita = TRetInfCodigo;
using TRetInfProduto = TRetInfCodigo;
using TRetInfPeriodoApuracao = TRetInfCodigo;
using TRetInfTipoDocumentoOrigem = TRetInfCodigo;

class TRetInfCampoAdicional {
public:
    QString obrigatorio;
    int codigo = 0;
    QString tipo;
    int tamanho = 0;
    int casasDecimais = 0;
    QString titulo;
};

template <class T>
class TRetInfItem {
public:
    T Entrada;
};
using TRetInfDetalhamentoReceitaCollection = TDOZuCollection<TRetInfItem<TRetInfDetalhamentoReceita>>;
using TRetInfProdutoCollection = TDOZuCollection<TRetInfItem<TRetInfProduto>>;
using TRetInfPeriodoApuracaoCollection = TDOZuCollection<TRetInfItem<TRetInfPeriodoApuracao>>;
using TRetInfTipoDocumentoOrigemCollection = TDOZuCollection<TRetInfItem<TRetInfTipoDocumentoOrigem>>;
using TRetInfCampoAdicionalCollection = TDOZuCollection<TRetInfItem<TRetInfCampoAdicional>>;

class TRetInfReceita {
public:
    int codigo = 0;
    QString descricao;
    QString courier;
    QString exigeContribuinteEmitente, exigeDetalhamentoReceita, exigeProduto, exigePeriodoReferencia,
        exigePeriodoApuracao, exigeParcela, valorExigido, exigeDocumentoOrigem, exigeContribuinteDestinatario,
        exigeDataVencimento, exigeDataPagamento, exigeConvenio, exigeCamposAdicionais, aceitaPgPix;
};

class TRetInfReceitaCollectionItem {
public:
    TRetInfReceita RetInfReceita;
    TRetInfDetalhamentoReceitaCollection retDetalhamentoReceita;
    TRetInfProdutoCollection retProduto;
    TRetInfPeriodoApuracaoCollection retPeriodoApuracao;
    TRetInfTipoDocumentoOrigemCollection retTipoDocumentoOrigem;
    TRetInfCampoAdicionalCollection retCampoAdicional;
};
using TRetInfReceitaCollection = TDOZuCollection<TRetInfReceitaCollectionItem>;

// One nested code list read from a revenue's group: the list group and its items.
template <class T>
class TRetListaCodigos {
public:
    TRetListaCodigos(const char *AGrupo, const char *AItem) : FGrupo(QLatin1String(AGrupo)), FItem(QLatin1String(AItem)) {}
    bool LerXml();
    TLeitor &Leitor() { return FLeitor; }
    TDOZuCollection<TRetInfItem<T>> Lista;

private:
    QString FGrupo, FItem;
    TLeitor FLeitor;
};

class TRetReceita {
public:
    // False when the group is missing or a revenue has no numeric code (the list stops there).
    bool LerXml();
    TLeitor &Leitor() { return FLeitor; }
    TRetInfReceitaCollection retReceita;

private:
    TLeitor FLeitor;
};

class TenderecoObr {
public:
    QString emitCpf, emitCnpj;
};

class TTConfigUf {
public:
    bool LerXml();

    TLeitor &Leitor() { return FLeitor; }
    TDOZuTipoAmbiente Ambiente = taProducao;
    QString Uf;
    int codigo = 0;
    QString descricao;
    QString exigeUfFavorecida, exigeReceita, exigeDetalhamentoReceita;
    TRetReceita InfReceita;
    QString exigeContribuinteEmitente, exigeProduto, exigeDataVencimento, exigeDocumentoOrigem, exigePeriodoApuracao,
        exigeDataPagamento, exigePeriodoReferencia, exigeContribuinteDestinatario, exigeParcela, exigeConvenio;
    TenderecoObr enderecoObr;

private:
    TLeitor FLeitor;
};
