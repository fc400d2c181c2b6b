#pragma once
#include <QString>
#include <QStringList>

#include "ListasComuns.h"

// The texts the party entities show for their coded columns. The position of a
// text is the stored value (or, where noted, maps to it), so the order of each
// list is part of the stored data.
namespace CadastroTextos {

inline const QStringList &PessoaTipo()
{
    static const QStringList l{QStringLiteral("Jurídico"), QStringLiteral("Físico")};
    return l;
}
inline const QStringList &Status()
{
    static const QStringList l{QStringLiteral("Indefinido"), QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return l;
}
// Stored 1, 2 and 9.
inline const QStringList &ContribuinteICMS()
{
    static const QStringList l{QStringLiteral("1 - Contribuinte ICMS"), QStringLiteral("2 - Contribuinte Isento"),
                               QStringLiteral("9 - Não Contribuinte ICMS")};
    return l;
}
inline const QStringList &RegimeApuracao()
{
    static const QStringList l{QStringLiteral("Nenhum"), QStringLiteral("Lucro Presumido"),
                               QStringLiteral("Simples Nacional"), QStringLiteral("Lucro Real"), QStringLiteral("MEI")};
    return l;
}
// Stored -1 to 5.
inline const QStringList &TipoCobranca()
{
    static const QStringList l{QStringLiteral("Sem Preferência"), QStringLiteral("Em Carteira"), QStringLiteral("Boleto"),
                               QStringLiteral("Depósito"), QStringLiteral("Cartão"), QStringLiteral("Cheque"),
                               QStringLiteral("Pix")};
    return l;
}
inline const QStringList &SituacaoEspecial()
{
    static const QStringList l{QStringLiteral("Nenhum"), QStringLiteral("0 - Abertura"), QStringLiteral("1 - Cisao"),
                               QStringLiteral("2 - Fusao"), QStringLiteral("3 - Incorporacao"),
                               QStringLiteral("4 - Encerramento")};
    return l;
}
inline const QStringList &NaturezaJuridica()
{
    static const QStringList l{
        QStringLiteral("00 - Sociedade empresarial em geral"), QStringLiteral("01 - Sociedade cooperativa"),
        QStringLiteral("02 - Entidade sujeita ao PIS/Pasep exclusivamente com base na folha de salarios")};
    return l;
}
inline const QStringList &TipoProprietario()
{
    static const QStringList l{QStringLiteral("TAC Agregado"), QStringLiteral("TAC Independente"), QStringLiteral("Outros")};
    return l;
}
inline const QStringList &StatusAprovacao()
{
    static const QStringList l{QStringLiteral("Aprovado"), QStringLiteral("Reprovado"), QStringLiteral("Pré-Cadastro")};
    return l;
}
inline const QStringList &SimNao()
{
    return TextosSimNao();
}
inline const QStringList &Operadora()
{
    static const QStringList l{QStringLiteral("Outro"), QStringLiteral("Vivo"), QStringLiteral("Claro"),
                               QStringLiteral("Tim"), QStringLiteral("Oi"), QStringLiteral("Nextel")};
    return l;
}
inline const QStringList &FonePreferencial()
{
    static const QStringList l{QStringLiteral("Fone"), QStringLiteral("Fone Outro"), QStringLiteral("Celular"),
                               QStringLiteral("Whatsapp")};
    return l;
}
// The 28 codes in the order the address lists show them ("EX": abroad).
inline const QStringList &UFs()
{
    return UFsDasListas();
}

// The untouched CNPJ and CPF masks read back with their literals only.
inline const QString kMascaraCNPJVazia = QStringLiteral(".   .   /    -");
inline const QString kMascaraCPFVazia = QStringLiteral(".   .   -");
inline bool DocumentoVazio(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    return t.isEmpty() || t == kMascaraCNPJVazia || t == kMascaraCPFVazia;
}
// The empty phone mask.
inline bool FoneVazio(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    return t.isEmpty() || t == QStringLiteral("(  )     -");
}

}  // namespace CadastroTextos
