#pragma once
#include <QList>
#include <QString>

#include "TDadosGerais.h"
#include "uT_ConfiguracaoTipos.h"
#include "Variant.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "consulta/uT_ConsultaEnum.h"

class TAbsTransaction;
class TField;

// The dynamic reports' lookup catalogue: the searches a report filter opens, by
// lookup type, with the simpler arguments the reports need. Each shows its
// window and returns the chosen key: 0, an empty text or "0" when the operator
// leaves without a choice, as each member says.
namespace RelatorioDinamico {

class TPZ_Consulta {
public:
    TPZ_Consulta() = delete;

    static qint32 FaturaPrazo(const QString &pWhere);
    static qint32 FaturaPrazo(bool pFiltro, const QString &pWhere);
    static qint32 FCP(const QString &pWhere = QString());
    static qint32 Empresa(const QString &pWhere, bool pAddFiltro);
    // pAtivo false: inactive (STATUS 2) customers only.
    static qint32 Cliente(const QString &pWhere, bool pAtivo);
    static qint32 Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    static qint32 Representante();
    static qint32 Veiculo(const QString &pWhere = QString());
    static qint32 Vendedor(quint8 pTipoVendedor, qint32 pEmpresa);
    static Variant VendedorComLogin(qint32 pEmpresa, const QString &pFieldResult);
    static qint32 VendedorInterno();
    static qint32 VendedorExterno();
    static qint32 Versao(const QString &pWhere, const QString &pTitulo);
    static qint32 Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 Fornecedor(const QString &pWhere, bool pAtivo);
    static qint32 FornecedorExterno(const QString &pWhere = QString());
    static qint32 EnderecoCompleto(qint32 pIdCliente, TEnderecoTipo pTipoEnd);
    static qint32 EnderecoEntrega(qint32 pIdCliente);
    static qint32 Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    static qint32 EmpresaConveniada();
    static qint32 Funcao();
    static qint32 Funcionario(const QString &pWhere);
    static qint32 ClienteFornecedor(const QString &pWhere);
    static qint32 ClientePorContabilista(qint32 pContabilista);
    static qint32 TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    // pWhere holds a supplier's key as text, or blanks for every supplier.
    static QString ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere);
    static qint32 Apuracao(const QString &pWhere = QString());
    static qint32 BalancaEletronica();
    static qint32 Bancos();
    static qint32 Mesa(const QString &pWhere = QString());
    static qint32 ModuloEcommerce();
    static qint32 Moeda();
    static qint32 MPGrupoBases(const QString &pWhere = QString());

    // Texts shown for coded columns, each acting on its own column only: the order
    // status (STATUS), the payment-term kind and the operation kind (TIPO).
    static void GetTextStatusPedido(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextTipoFaturaPrazo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextTipoOperacao(TField *Sender, QString &Text, bool DisplayText);
};

// Binds every lookup type these catalogues serve to its search, for the filter screens.
void RegistrarConsultasRelatorio();

}  // namespace RelatorioDinamico
