#pragma once
#include <QString>

#include "Variant.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"

class TAbsTransaction;
class TConsultaGenerica;

// The dynamic reports' own common lookups: the party lookup most report searches
// end in, the sellers, and the product, fiscal, address and time-clock lookups a
// report filter may open. Where a report runs the very search a screen runs, it
// calls the program's lookup; the others keep the reports' own texts.
namespace RelatorioDinamico {

class TPZ_ConsultaComum {
public:
    TPZ_ConsultaComum() = delete;

    // Active (STATUS 1) or, with pAtivo false, inactive (STATUS 2) parties only.
    static qint32 Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                           bool pAtivo, TAbsTransaction *pTransaction = nullptr);
    static qint32 Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    // The kind-set form with an extra condition, for the seller lookups.
    static qint32 CadastroPorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos,
                                   const QString &pWhere);
    static qint32 FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                           bool pConsultaAutomatica);
    static qint32 FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static qint32 Empresa();
    static qint32 Cliente();
    static qint32 Contabilista();
    // pTipoVendedor 255: every kind; pEmpresa 0: every company.
    static qint32 Vendedor(quint8 pTipoVendedor, qint32 pEmpresa);
    static qint32 VendedorInterno(qint32 pTipoVendedor);
    static qint32 VendedorExterno(qint32 pTipoVendedor);
    static qint32 ContaCorrente(qint32 pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto);

    static qint32 EmpresasGrupo();
    static qint32 BaseOrigem();
    static qint32 EMail();
    static qint32 Departamento();
    static qint32 Funcao();
    static qint32 ListaServico();
    static qint32 ProdutoFiscalGrupo();
    static qint32 ClienteCredito();
    static qint32 HorarioREP();
    static qint32 RelogioREP();
    static qint32 HExtraREP();

    static QString CadastroEMail(const QString &pWhere = QString());
    static qint32 Municipios(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 Paises(const QString &pWhere = QString());
    static QString CNAE(const QString &pWhere = QString());
    // Runs on the postal-code directory; refused when the directory is not connected.
    static QString CEP(const QString &pWhere = QString());
    static qint32 Documento(const QString &pWhere = QString());
    static qint32 UsuarioREP(const QString &pWhere = QString());
    static qint32 ProdutoServicoGrupo(const QString &pWhere = QString());
    static qint32 TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica);

    // A bar code or reference search left without a choice answers "0".
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere = QString());
    static QString ProdutoReferenciaSemPreco(const QString &pWhere = QString());
    static QString ProdutoIDSemPreco(const QString &pWhere = QString());
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere = QString());
    // pWhere holds a supplier's key as text, or blanks for every supplier.
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere = QString());

    static qint32 ClassificacaoFiscal(const QString &pWhere = QString());
    // "0" also when the chosen row's classification is empty.
    static QString ClassificacaoFiscalResultClass();
    static qint32 ClassificacaoFiscalSemSimilarNasc(qint32 pClassFiscalID, const QString &pWhere = QString());
    static QString ObservacaoFiscal();
    static qint32 NotaFiscalItem(const QString &pWhere = QString());
    static qint32 NotaFiscal(const QString &pWhere, const QString &pCampoRetorno);

    // The party lookup's four columns and five filter options.
    static void AddColunasCadastro(TConsultaGenerica &c);
    static void AddFiltrosCadastro(TConsultaGenerica &c);
};

}  // namespace RelatorioDinamico
