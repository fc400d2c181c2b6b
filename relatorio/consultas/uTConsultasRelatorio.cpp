#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"

namespace RelatorioDinamico {

namespace {

struct TMembro {
    TRelDinamicoTipoLkp Tipo;
    Variant (*Consultar)(const QString &pCondicao);
};

// Each type's search with the arguments the filters pass; the condition is the type's own.
const TMembro kMembros[] = {
    {RelDinTpLkp_Apuracao, [](const QString &c) { return Variant(TPZ_Consulta::Apuracao(c)); }},
    {RelDinTpLkp_Bancos, [](const QString &) { return Variant(TPZ_Consulta::Bancos()); }},
    {RelDinTpLkp_Cliente, [](const QString &c) { return Variant(TPZ_Consulta::Cliente(c, true)); }},
    {RelDinTpLkp_ClienteFornecedor, [](const QString &c) { return Variant(TPZ_Consulta::ClienteFornecedor(c)); }},
    {RelDinTpLkp_Empresa, [](const QString &c) { return Variant(TPZ_Consulta::Empresa(c, true)); }},
    {RelDinTpLkp_FCP, [](const QString &c) { return Variant(TPZ_Consulta::FCP(c)); }},
    {RelDinTpLkp_FaturaPrazo, [](const QString &c) { return Variant(TPZ_Consulta::FaturaPrazo(false, c)); }},
    {RelDinTpLkp_Fornecedor, [](const QString &c) { return Variant(TPZ_Consulta::Fornecedor(c, true)); }},
    {RelDinTpLkp_Funcao, [](const QString &) { return Variant(TPZ_Consulta::Funcao()); }},
    {RelDinTpLkp_Funcionario, [](const QString &c) { return Variant(TPZ_Consulta::Funcionario(c)); }},
    {RelDinTpLkp_Moeda, [](const QString &) { return Variant(TPZ_Consulta::Moeda()); }},
    {RelDinTpLkp_NotaFiscal, [](const QString &c) { return Variant(TPZ_ConsultaComum::NotaFiscal(c, QStringLiteral("ID"))); }},
    {RelDinTpLkp_TipoPedido, [](const QString &c) { return Variant(TPZ_Consulta::TipoPedido(c, true, false)); }},
    {RelDinTpLkp_Transportadora,
     [](const QString &c) { return Variant(TPZ_Consulta::Transportadora(c, true, false)); }},
    {RelDinTpLkp_VendedorExterno, [](const QString &) { return Variant(TPZ_Consulta::VendedorExterno()); }},
    {RelDinTpLkp_VendedorInterno, [](const QString &) { return Variant(TPZ_Consulta::VendedorInterno()); }},
    {RelDinTpLkp_Vendedor, [](const QString &) { return Variant(TPZ_Consulta::Vendedor(255, 0)); }},
    {RelDinTpLkp_ModuloEcommerce, [](const QString &) { return Variant(TPZ_Consulta::ModuloEcommerce()); }},
    {RelDinTpLkp_Versao, [](const QString &) { return Variant(TPZ_Consulta::Versao(QString(), QString())); }},
};

}  // namespace

void RegistrarConsultasRelatorio()
{
    for (const TMembro &m : kMembros)
        TOtr_RelatorioDinamicoUtils::RegistrarConsulta(m.Tipo, m.Consultar);
}

}  // namespace RelatorioDinamico
