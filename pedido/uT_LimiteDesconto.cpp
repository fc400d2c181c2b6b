/*
 * Reads the discount limits, with a missing or null value counting as 0, and compares percentages
 * and week days against them.
 */
#include "pedido/uT_LimiteDesconto.h"

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Numeric.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"

namespace {

double Numero(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

}  // namespace

namespace LimiteDesconto {

double DoOperador()
{
    if (!DadosGerais || !DadosGerais->UsuarioAtual())
        return 0;
    return Numero(TBaseDadosPadrao::BD()->GetLookup(
        Variant(DadosGerais->UsuarioAtual()->ID), QStringLiteral("Usu.ID"),
        QStringLiteral("SYS_USUARIO Usu inner join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"),
        QStringLiteral("Cad.LIMITE_DESCONTO_PERCENTUAL")));
}

double MaximoDoProduto(qint32 pProduto)
{
    return Numero(TBaseDadosPadrao::BD()->GetLookup(Variant(pProduto), QStringLiteral("ID"), QStringLiteral("PRODUTO"),
                                                    QStringLiteral("DESCONTO_MAXIMO")));
}

// With a limit of 10 and two decimals, 10.001 rounds to 10.00 and is allowed, while 10.01 exceeds
// it.
bool Excede(double pLimite, double pPercentual, int pCasas)
{
    return pLimite != 0 &&
           TPZ_Numeric::Arredondar(pLimite, pCasas, true) < TPZ_Numeric::Arredondar(pPercentual, pCasas, true);
}

bool NoDiaDaRegra(const TRecordPedidoDesconto &r, TDateTime pAgora)
{
    // DayOfWeek counts from 1 for Sunday to 7 for Saturday, so the array starts at Sunday and the
    // index drops by 1.
    const bool lDias[] = {r.CHK_DOMINGO, r.CHK_SEGUNDA, r.CHK_TERCA, r.CHK_QUARTA,
                          r.CHK_QUINTA,  r.CHK_SEXTA,   r.CHK_SABADO};
    return lDias[DayOfWeek(pAgora) - 1];
}

}  // namespace LimiteDesconto

bool TPermissaoDescontoAcima::Tem()
{
    // Tests whether an answer is stored, not what it was, so a refusal is remembered too.
    if (!FResposta)
        FResposta = TPZ_ControleUsuario::Permissao(Modulo_FuncDescontoAcima);
    return *FResposta;
}
