#pragma once
#include <QString>

#include "TField.h"
#include "Variant.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaEnum.h"

class TAbsTransaction;


// The ready-made lookups of the sales road (parties, carriers, sellers,
// addresses, vehicles) and the display texts the lookups give their codes.
class TPZ_Consulta {
public:
    TPZ_Consulta() = delete;

    static qint32 Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                           bool pAtivo, TAbsTransaction *pTransaction = nullptr, bool pListarAtivoInativo = false,
                           bool pDestacarNegativado = false);
    static qint32 Vendedor(quint8 pTipoVendedor, qint32 pEmpresa);
    static qint32 VendedorInterno();
    static qint32 VendedorExterno();
    static qint32 Representante();
    static qint32 Empresa(const QString &pWhere = QString(), bool pAddFiltro = true);
    static qint32 Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    static qint32 Cliente(const QString &pWhere = QString(), bool pAtivo = true, bool pListarAtivoInativo = false,
                          bool pDestacarNegativado = false, const QString &pTitulo = QString());
    static qint32 Fornecedor(const QString &pWhere = QString(), bool pAtivo = true);
    static qint32 Funcionario(const QString &pWhere = QString());
    static qint32 Tecnico(const QString &pWhere = QString());
    static qint32 Transportadora(const QString &pWhere = QString(), bool pAddFiltro = true,
                                 bool pConsultaAutomatica = false);
    static qint32 Transportadora2(const QString &pWhere = QString(), bool pAddFiltro = true,
                                  bool pConsultaAutomatica = false);
    static qint32 Transportadora3(const QString &pWhere = QString(), bool pAddFiltro = true,
                                  bool pConsultaAutomatica = false);
    static qint32 ClientePorContabilista(qint32 pContabilista);
    static qint32 ClienteFornecedor(const QString &pWhere = QString());
    static qint32 ClientePorEndereco(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 ClientePorEnderecoMod2(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 FornecedorExterno(const QString &pWhere = QString());
    static qint32 EmpresaConveniada();
    static Variant VendedorComLogin(qint32 pEmpresa, const QString &pFieldResult);
    static QString CNPJLiberado(qint32 pCadastroID);
    static qint32 EnderecoCompleto(qint32 pIdCliente, TEnderecoTipo pTipoEnd);
    static qint32 EnderecoEntrega(qint32 pIdCliente);
    static qint32 Veiculo(const QString &pWhere = QString());
    static qint32 VeiculoReboque(const QString &pWhere = QString());
    static qint32 VeiculoTracao(const QString &pWhere = QString());

    // Display texts of stored codes, attached to a result column with AddGetText.
    static void GetTextStatusPedido(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextFaturaPrazoTipo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextOperacaoTipo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextStatusEncomenda(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextSatModelo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextEntregaTipo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextContaOrigem(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextOperacaoConversao(TField *Sender, QString &Text, bool DisplayText);
};
