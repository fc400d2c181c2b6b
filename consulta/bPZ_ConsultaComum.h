#pragma once
#include <QString>
#include <initializer_list>

#include "TDadosGerais.h"
#include "Variant.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "enums/TStringFiltro.h"

class TAbsTransaction;
class TField;

// The party roles of CADASTRO, each one of its CHK_ flags.
enum TCadastroTipo : quint8 {
    CadTp_Empresa,
    CadTp_Cliente,
    CadTp_Fornecedor,
    CadTp_Representante,
    CadTp_Funcionario,
    CadTp_Transportadora,
    CadTp_Contabilidade
};

class TCadastroTipos {
public:
    TCadastroTipos() = default;
    TCadastroTipos(std::initializer_list<TCadastroTipo> pTipos)
    {
        for (TCadastroTipo t : pTipos)
            FBits |= quint8(1u << t);
    }
    bool Contem(TCadastroTipo t) const { return FBits & (1u << t); }

private:
    quint8 FBits = 0;
};

// The ready-made party lookups: each describes its search, shows it and returns
// the chosen key, 0 (or an empty text) when the operator leaves with ESC.
class TPZ_ConsultaComum {
public:
    TPZ_ConsultaComum() = delete;

    static qint32 Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                           bool pAtivo, TAbsTransaction *pTransaction = nullptr, bool pListarAtivoInativo = false,
                           bool pDestacarNegativado = false);
    static qint32 Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static qint32 CadastroPorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos,
                                   const QString &pWhere);
    static qint32 Empresa();
    static qint32 Cliente();
    static qint32 Vendedor(quint8 pTipoVendedor, qint32 pEmpresa);
    static qint32 VendedorInterno(qint32 pTipoVendedor);
    static qint32 VendedorExterno(qint32 pTipoVendedor);
    static qint32 Contabilista();
    static qint32 FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                           bool pConsultaAutomatica);
    static qint32 FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static qint32 VendaGrupo();
    static qint32 EmpresasGrupo();
    static QString CadastroEMail(const QString &pWhere);
    // The parties with their main and alternative addresses and the cached Google contacts with
    // their first two, one "RESULT_EMAIL" column holding both.
    static QString SelectCadastroEMailComGoogle();
    // The columns, filter options and Google highlight of the parties' e-mail lookups (with the
    // alternative address's column when asked), over a statement already set.
    static void DescreverCadastroEMail(TConsultaGenerica &pConsulta, const QString &pFiltro,
                                       const QString &pResultado, bool pAlternativo);
    static qint32 ClienteCredito();

    // The role flags of pTipos, in the order given, joined with "or" and enclosed,
    // so that a condition appended later binds to all of them.
    static QString CondicaoPapeis(const TCadastroTipos &pTipos, std::initializer_list<TCadastroTipo> pOrdem);
    // The five filter options and four columns the party lookups share.
    static void AddFiltrosCadastro(TConsultaGenerica &pConsulta);
    static void AddColunasCadastro(TConsultaGenerica &pConsulta);
    // The row painting of a highlighted lookup: pValor in pCampo paints pCor,
    // pCorSelecionada when selected (RGB).
    static TDBGridDrawColumnCell Destaque(const QString &pCampo, const QString &pValor, quint32 pCor,
                                          quint32 pCorSelecionada);
    static qint32 ParaInteiro(const Variant &pValor);
    static QString ParaTexto(const Variant &pValor);

    // ---- Products and stock (bPZ_ConsultaComum_Produto.cpp) ----
    // A chosen bar code or reference that is Null comes back as "0".
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere = QString());
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere = QString());
    // pFornecedorId 0 lists the products of every supplier.
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(qint32 pFornecedorId);
    static QString ProdutoReferenciaSemPreco(const QString &pWhere = QString());
    static QString ProdutoIDSemPreco(const QString &pWhere = QString());
    static qint32 ProdutoServicoGrupo(const QString &pWhere = QString());
    static qint32 ProdutoLote(const QString &pWhere = QString());
    static qint32 PedidoPromocao(const QString &pWhere = QString());
    static QString EstoqueUnificado(qint32 pCod);
    static QString EmpresaUnificada(qint32 pCod);
    static qint32 HistoricoLotePreco(const QString &pWhere, const QString &pTitulo);
    static qint32 HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo);

    // ---- Fiscal tables and invoices (bPZ_ConsultaComum_Fiscal.cpp) ----
    static QString CNAE(const QString &pWhere = QString());
    static qint32 ClassificacaoFiscal(const QString &pWhere = QString());
    // pStatus is a TNCM_Status ordinal; 2 or more (callers pass 255) lists every status.
    // "0" when nothing is chosen.
    static QString ClassificacaoFiscalResultClass(quint8 pStatus);
    static qint32 ClassificacaoFiscalSemSimilarNasc(qint32 pClassFiscalID, const QString &pWhere = QString());
    static QString ObservacaoFiscal();
    static qint32 ProdutoFiscalGrupo();
    static qint32 TipoServico();
    static qint32 ListaServico();
    static qint32 NotaFiscalItem(const QString &pWhere);
    static Variant NotaFiscalVariant(const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                                     bool pExibeTipo);
    static qint32 NotaFiscal(const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                             bool pExibeTipo);
    static qint32 NotaFiscalCopia(const QString &pWhere, const QString &pCampoRetorno);
    // LKP_MODELO: the model's two-character code, "INDEFINIDO" for Null.
    static void GetTextModeloDocumentoFiscal(TField *Sender, QString &Text, bool DisplayText);

    // ---- Addresses, finance, layouts and e-mails (bPZ_ConsultaComum_Endereco.cpp) ----
    static qint32 Municipios(const QString &pWhere = QString(), bool pConsultaAutomatica = false,
                             const QString &pOrder = QString());
    static qint32 Paises(const QString &pWhere = QString());
    // Runs on the postal-code directory; refused when the directory is not connected.
    static QString CEP(const QString &pWhere = QString());
    static qint32 ContaCorrente(qint32 pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto, bool pStatus,
                                bool pPix);
    static qint32 ConfigPix(const QString &pWhere = QString());
    static qint32 ConfiguracaoPix(qint32 pContaCorrente);
    static qint32 TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica);
    static qint32 LayOut(TLayOutTipo pTipo);
    static qint32 LayOut(const QString &pWhere);
    static qint32 EMail();
    // The accounts a user may send from: his own and those of nobody in particular.
    static qint32 EMailDoUsuario(qint32 pUsuario);

    // ---- Time clock, staff and small registers (bPZ_ConsultaComum_Ponto.cpp) ----
    static qint32 FuncionarioBancoHoras(const QString &pWhere = QString());
    static qint32 HorarioREP();
    static qint32 RelogioREP();
    static qint32 UsuarioREP(const QString &pWhere = QString());
    static qint32 HExtraREP();
    static qint32 Departamento();
    static qint32 Funcao();
    static qint32 Documento(const QString &pWhere = QString());
    static qint32 BaseOrigem();
};
