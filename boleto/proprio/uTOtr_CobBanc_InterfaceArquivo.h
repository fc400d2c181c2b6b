#pragma once
#include <QString>
#include <QStringList>

#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"

class TOtr_CobBanc_Controle;

// A bank's file interface: boleto numbers, and the remittance and return of its CNAB files.
// One object serves one operation; its creator frees it.
class TOtr_CobBanc_InterfaceArquivo {
public:
    virtual ~TOtr_CobBanc_InterfaceArquivo() = default;

    virtual QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) = 0;
    virtual QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) = 0;
    virtual QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) = 0;
    virtual QString GetLocalPagamentoPadrao() = 0;
    virtual QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) = 0;
    virtual QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) = 0;
    virtual bool LerRetorno(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) = 0;
    virtual bool GerarRemessa(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) = 0;

    const QString &GetCodigoBanco() const { return FCodigoBanco; }
    const QString &GetNomeBanco() const { return FNomeBanco; }

protected:
    qint32 FReg = 0;
    TOtr_CobBanc_Controle *FControle = nullptr;
    QString FCodigoBanco;
    QString FNomeBanco;
};
