#pragma once
#include <QString>
#include <functional>

#include "TEnumTraits.h"
#include "Variant.h"

// The small code tables an operator may add a row to from the screen that
// needs it (quick registration): one entry per kind, filled once at start-up.
ZELNAR_ENUM(TCadSimpTipoLkp,
    TpLkp_RamoAtividade, TpLkp_Regiao, TpLkp_EmpresaGrupo, TpLkp_Funcao, TpLkp_Escola,
    TpLkp_SerieEscolar, TpLkp_ProdutoSubgrupo, TpLkp_CentroCusto, TpLkp_Operacao,
    TpLkp_OperacaoCredito, TpLkp_OperacaoDebito, TpLkp_TipoPagamento, TpLkp_PedidoSituacao,
    TpLkp_GrupoFiscal);

using TabsGetFieldName = std::function<QString()>;
using TabsGetFieldValor = std::function<Variant()>;

struct TSimplificadoTipoLkp {
    QString TableName;
    QString Generator;
    QString GeneratorField;
    QString SQL_Select;
    QString Modulo;      // the full screen's class: whose permission the add link checks
    QString NomeCampo;   // the description column
    QString GetFieldTipo;
    QString TipoConsulta;  // empty, "Tipo" or "MestreDetalhe"
    TabsGetFieldName GetFieldName;
    TabsGetFieldValor GetFieldValor;
};

class TTipoCadastroSimplificadoInitialization {
public:
    TTipoCadastroSimplificadoInitialization() = delete;
    static void INICIALIZAR();
    static const TSimplificadoTipoLkp &Entrada(TCadSimpTipoLkp pTipo);
    // The chooser a kind's type value comes from, for the choosers that are screens
    // (the operation and payment type pickers): set by the links' registration.
    static void SetValor(TCadSimpTipoLkp pTipo, const TabsGetFieldValor &pValor);
    // The caption of the quick-registration dialog for a kind.
    static QString Caption(int pTipo);
};
