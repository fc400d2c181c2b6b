#pragma once
#include <QString>
#include <optional>

#include "Currency.h"
#include "DateUtils.h"
#include "TAbsTransaction.h"

// pAcao inside pTrans: committed when it ends, rolled back and passed on when it raises.
template <class F>
void NaTransacaoGnre(TAbsTransaction *pTrans, F pAcao)
{
    pTrans->StartTransaction();
    try {
        pAcao();
    } catch (...) {
        pTrans->Rollback();
        throw;
    }
    pTrans->Commit();
}

// What the two guide builders read of an invoice, its customer and its company (both main
// addresses, their IBGE municipality codes, the address as one text).
struct TGNRENota {
    qint32 ID = 0, FK_CADASTRO = 0, FK_EMPRESA = 0, NRO_NOTA = 0;
    QString CAD_RAZAO_SOCIAL, CAD_CNPJ_CPF, CAD_IE_RG, CAD_TIPO_PESSOA, CAD_ENDERECO, CAD_BAIRRO, CAD_MUNICIPIO, CAD_CEP,
        CAD_UF, CAD_FONE, CAD_COD_MUNICIPIO;
    QString EMP_RAZAO_SOCIAL, EMP_CNPJ, EMP_IE, EMP_TIPO_PESSOA, EMP_ENDERECO, EMP_BAIRRO, EMP_CEP, EMP_MUNICIPIO,
        EMP_UF, EMP_FONE, EMP_COD_MUNICIPIO;
    TDateTime DATA_EMISSAO = 0;
    Currency TOTAL_SUBS_TRIB_VALOR, TOTAL_FCP_ST_VALOR, TOTAL_PICMS_ICMS_PAR_DEST, TOTAL_PICMS_CP;
    QString CHAVE_ACESSO;

    // The invoice when it is a sale or a transfer to another state with an ICMS-ST amount
    // (pComDifal: or a DIFAL amount); nothing otherwise.
    static std::optional<TGNRENota> Carregar(TAbsTransaction *pTrans, qint32 pNotaId, bool pComDifal);
};

// The address as one text: "TIPO LOGRADOURO, NUMERO, COMPLEMENTO", the empty parts left out.
QString SqlEnderecoGNRE(const QString &pAlias);
