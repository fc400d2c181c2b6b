#include "parametros/forms/PesquisasParametros.h"

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPesquisasNomeadas.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "enums/TStringFiltro.h"
#include "consulta/TTextosChave.h"

void DeclararPesquisasParametros()
{
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    const auto Declarar = [&c](const QString &pNome, TPesquisaNomeada pPesquisa) {
        if (!c.Contem(pNome))
            c.Declarar(pNome, std::move(pPesquisa));
    };
    Declarar(QStringLiteral("ParametroEmpresa"), [] { return Variant(TPZ_Consulta::Empresa(QString(), true)); });
    Declarar(QStringLiteral("ParametroUsuario"), [] { return Variant(TPZ_Consulta::Usuario()); });
    // Only price tables in use (STATUS 0) can be the default one.
    Declarar(QStringLiteral("ParametroTabelaPreco"),
             [] { return Variant(TPZ_Consulta::TabelaPreco(QStringLiteral("STATUS = 0"))); });
    // The default order type is a sale or a sale quote, as the parameter's own lookup.
    Declarar(QStringLiteral("ParametroTipoPedido"), [] {
        return Variant(TPZ_Consulta::TipoPedido({TpPedTp_Venda, TpPedTp_OrcamentoVenda}, QString(), false));
    });
    // The CFOP edits hold the code: the chosen CFOP's code is written, its key follows.
    Declarar(QStringLiteral("TipoPedidoCFOP"), [] {
        const qint32 lId = TPZ_Consulta::CFOP();
        if (lId == 0)
            return Variant();
        const QString lCodigo = TextosChave::CodigoCfop(Variant(lId));
        return lCodigo.isEmpty() ? Variant() : Variant(lCodigo);
    });
    Declarar(QStringLiteral("TipoPedidoSituacaoTrib"), [] { return Variant(TPZ_Consulta::SituacaoTributaria()); });
    Declarar(QStringLiteral("TipoPedidoLayout"), [] { return Variant(TPZ_ConsultaComum::LayOut(LyTp_Pedido)); });
    Declarar(QStringLiteral("TipoPedidoLayoutMini"),
             [] { return Variant(TPZ_ConsultaComum::LayOut(LyTp_MiniImpressora)); });
}
