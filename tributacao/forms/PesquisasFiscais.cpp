/*
 * Fills the shared catalogue of named lookups with those the fiscal screens use. It can be called
 * repeatedly, by the module's registration and by a form's constructor, because names already
 * present are kept.
 */
#include "tributacao/forms/PesquisasFiscais.h"

#include "TPesquisasNomeadas.h"
#include "consulta/bPZ_Consulta.h"
#include "enums/TStringFiltro.h"

void DeclararPesquisasFiscais()
{
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    const auto Declarar = [&c](const QString &pNome, TPesquisaNomeada pPesquisa) {
        if (!c.Contem(pNome))
            c.Declarar(pNome, std::move(pPesquisa));
    };
    // What is stored is a function, so the consultation is built when the lookup is asked for and
    // not at this point.
    Declarar(QStringLiteral("ICMS"), [] { return Variant(TPZ_Consulta::ICMS()); });
    Declarar(QStringLiteral("FCP"), [] { return Variant(TPZ_Consulta::FCP()); });
    Declarar(QStringLiteral("ProdutoFiscalGrupo"), [] { return Variant(TPZ_Consulta::ProdutoFiscalGrupo()); });
    Declarar(QStringLiteral("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); });
    Declarar(QStringLiteral("Moeda"), [] { return Variant(TPZ_Consulta::Moeda()); });
    // The standard observation texts that tax tables may point to.
    Declarar(QStringLiteral("Observacao"), [] { return Variant(TPZ_Consulta::ObservacaoID(QStringLiteral("TIPO = 0"))); });
}
