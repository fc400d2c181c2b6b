#pragma once
#include <QString>

#include "Exception.h"
#include "TStringList.h"
#include "boleto/EDOZuBoleto.h"

// Checks the bank readers share before a return's titles are read.
namespace ConferenciaRetorno {

// Every detail line must have the layout's width: a cut or joined line would shift its
// fields into others. EDOZuBoleto names the first line that has another.
inline void ConferirTamanhoLinhas(const TStringList &ALinhas, int ATamanho)
{
    for (int i = 1; i < ALinhas.Count() - 1; ++i)
        if (ALinhas.Strings(i).size() != ATamanho)
            throw EDOZuBoleto(QStringLiteral("Linha %1 do arquivo de retorno com %2 caracteres; o layout tem %3.")
                                  .arg(i + 1)
                                  .arg(ALinhas.Strings(i).size())
                                  .arg(ATamanho));
}

// The header's bank number (3 characters at ADe) against ANumero: the general exception, the
// file's name immediately followed by "não é um arquivo de retorno do " and the bank's name.
inline void ConferirNumeroBanco(const QString &AHeader, int ADe, int ANumero, const QString &AArquivo, const QString &ANome)
{
    bool lOk = false;
    const int lNumero = AHeader.mid(ADe - 1, 3).trimmed().toInt(&lOk);
    if (!lOk || lNumero != ANumero)
        throw Exception(AArquivo + QStringLiteral("não é um arquivo de retorno do ") + ANome);
}

}  // namespace ConferenciaRetorno
