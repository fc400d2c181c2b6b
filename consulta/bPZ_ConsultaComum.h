#pragma once
#include <QString>
#include <initializer_list>

#include "TDadosGerais.h"
#include "Variant.h"
#include "consulta/uT_ConsultaGenerica.h"

class TAbsTransaction;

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
    static qint32 ClienteCredito();

    // The five filter options and four columns the party lookups share.
    static void AddFiltrosCadastro(TConsultaGenerica &pConsulta);
    static void AddColunasCadastro(TConsultaGenerica &pConsulta);
    // The row painting of a highlighted lookup: pValor in pCampo paints pCor,
    // pCorSelecionada when selected (RGB).
    static TDBGridDrawColumnCell Destaque(const QString &pCampo, const QString &pValor, quint32 pCor,
                                          quint32 pCorSelecionada);
    static qint32 ParaInteiro(const Variant &pValor);
    static QString ParaTexto(const Variant &pValor);
};
