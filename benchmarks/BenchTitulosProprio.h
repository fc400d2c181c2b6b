#pragma once
#include <QString>

#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// The parties of the own CNAB layer's benchmark titles: one assignor, and a payer per
// title i whose document, name and street number vary, as a real file's do.
inline void PreencherPartesBench(TOtr_CobBanc_TiTulo &t, int i, const char *ABanco, const char *AAgencia,
                                 const char *AConta, const char *ADigitoConta)
{
    TOtr_CobBanc_Cedente &c = t.Cedente();
    c.SetTipoInscricao(CobBancTi_PessoaJuridica);
    c.SetNumeroCPFCGC(QStringLiteral("12345678000195"));
    c.SetNome(QStringLiteral("Zelnar Comércio Ltda"));
    c.ContaBancaria().Banco().SetCodigo(QString::fromLatin1(ABanco));
    c.ContaBancaria().SetCodigoAgencia(QString::fromLatin1(AAgencia));
    c.ContaBancaria().SetNumeroConta(QString::fromLatin1(AConta));
    c.ContaBancaria().SetDigitoConta(QString::fromLatin1(ADigitoConta));
    TOtr_CobBanc_Pessoa &s = t.Sacado();
    s.SetTipoInscricao(i % 3 ? CobBancTi_PessoaFisica : CobBancTi_PessoaJuridica);
    s.SetNumeroCPFCGC(QString::number(11144477735LL + i));
    s.SetNome(QStringLiteral("Cliente número %1 da Silva").arg(i));
    s.Endereco().SetRua(QStringLiteral("Avenida São João"));
    s.Endereco().SetNumero(QString::number(i % 2000));
    s.Endereco().SetBairro(QStringLiteral("Centro"));
    s.Endereco().SetCidade(QStringLiteral("São Paulo"));
    s.Endereco().SetEstado(QStringLiteral("SP"));
    s.Endereco().SetCEP(QStringLiteral("01310100"));
}
