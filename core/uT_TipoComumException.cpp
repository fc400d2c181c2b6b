/*
 * Turns an internal-error code into the message its exception carries. The constructor passes the
 * code to TextoErroInterno, which searches a constant table and hands the text to the Exception
 * base.
 */
#include "uT_TipoComumException.h"

#include <iterator>
#include "enums/TErroInternoMsg.h"

namespace {

struct TTextoErroInterno {
    TErroInternoMsg Codigo;
    const char16_t *Texto;
};

constexpr TTextoErroInterno kTextosErroInterno[] = {
    {ErrIntMsg_ViolacaoSingleton, u"Violação do padrao singleton!"},
    {ErrIntMsg_RecursoNaoDisponivel, u"Recurso não Disponível!"},
    {ErrIntMsg_FalhaDeDefinicaoDeClasse, u"Falha na definição de classe!"},
};
// A fourth code stops the build until a fourth row exists. Only the counts are compared, so keep
// one row per code.
static_assert(std::size(kTextosErroInterno) == TEnumTraits<TErroInternoMsg>::Count,
              "every internal-error code needs its text");

}  // namespace

QString TExceptionErroInterno::TextoErroInterno(TErroInternoMsg pErroInterno)
{
    for (const auto &lTexto : kTextosErroInterno) {
        if (lTexto.Codigo == pErroInterno)
            return QString::fromUtf16(lTexto.Texto);
    }
    // A code cast from a bad ordinal must not read past the table.
    return QStringLiteral("Erro interno %1").arg(int(pErroInterno));
}

TExceptionErroInterno::TExceptionErroInterno(TErroInternoMsg pErroInterno)
    : Exception(TextoErroInterno(pErroInterno))
{
}
