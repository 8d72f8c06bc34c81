/*
 * Reads a script into a list of nodes and compiles them into a program. ParseInput does the first
 * step, and both forms of Load share LoadEach, which takes one node at a time through ParseNode
 * and on to the compiler. Errors of reading and parsing are caught there and thrown again with the
 * file and the node's title, keeping their type.
 */
#include "mirl/loader.h"

#include <fmt/core.h>
#include <algorithm>

#include "mirl/compiler.h"
#include "mirl/errors.h"
#include "mirl/json_parser.h"
#include "mirl/lexer.h"
#include "mirl/listings.h"
#include "mirl/parser.h"

namespace mirl {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Moves the texts out of the JSON object, which is of no use afterwards. `number` counts from 1
// and serves only the error message.
Loader::NodeInfo ReadNode(Json::Object& object, size_t number) {
  const auto read = [&](std::string_view key, bool needsText) {
    const auto member = std::ranges::find(object, key, &Json::Member::key);
    auto* text = member == object.end() ? nullptr : std::get_if<std::string>(&member->value);
    // All three members must be present, but tags of another type than text are read as empty,
    // while a title or body of another type throws.
    if (member == object.end() || (needsText && !text)) {
      throw MirlException(fmt::format("Node {} has no \"{}\" text", number, key));
    }
    return text ? std::move(*text) : std::string();
  };
  return {read("title", true), read("body", true), read("tags", false)};
}

syntax::Node ParseNode(const Loader::NodeInfo& info, const Library& library,
                       const Loader::Listings& show) {
  // The tokens may point into this string, so it has to live until the parser is done with them.
  std::string prepared;
  TokenList tokens = Lexer::Tokenise(info.text, prepared);
  // Printed here because the next step moves the tokens away.
  if (show.tokens) PrintTokenList(tokens, show.log);
  syntax::Node node = Parser::Parse(std::move(tokens), library);
  // The parser names every node "Start", so the real title must be set before the tree is printed
  // or compiled.
  node.name = info.title;
  if (info.tags.find("rawText") != std::string::npos) node.source = info.text;
  if (show.parseTree) PrintParseTree(node, show.log);
  return node;
}

// Nodes of const NodeInfo are compiled as they are; the texts of others are freed on the way.
template <typename Nodes>
Program LoadEach(Nodes& nodes, const Library& library, std::string_view fileName,
                 const Program* include, const Loader::Listings& show) {
  Program program;
  program.ReserveNodes(std::size(nodes));
  Compiler compiler(program, std::string(fileName));
  // The elements of the span are const and those of the vector are not, which decides below
  // whether a text is freed.
  for (auto& info : nodes) {
    const auto locate = [&](std::string_view doing, const MirlException& error) {
      return fmt::format("In file {}: Error {} node {}: {}", fileName, doing, info.title,
                         error.what());
    };
    syntax::Node node;
    try {
      // Each node is compiled before the next is read, so the program has every title read so far.
      if (program.FindNode(info.title)) {
        throw MirlException(
            fmt::format("Attempted to load a node called {}, but a node with that name has already "
                        "been loaded!",
                        info.title));
      }
      node = ParseNode(info, library, show);
    } catch (const TokeniserException& error) {
      throw TokeniserException(locate("reading", error));
    } catch (const ParseException& error) {
      throw ParseException(locate("parsing", error));
    } catch (const MirlException& error) {
      throw MirlException(locate("reading", error));
    }
    compiler.CompileNode(std::move(node));
    if constexpr (!std::is_const_v<std::remove_reference_t<decltype(info)>>) {
      // The swap gives the memory back, where clear() would keep the capacity. The title is kept.
      std::string().swap(info.text);
    }
  }
  // Comes after the loop, so the check for a title already loaded sees only the nodes of this
  // file.
  if (include) program.Include(*include);
  return program;
}

}  // namespace

std::vector<Loader::NodeInfo> Loader::ParseInput(std::string_view script, const Logger& logError) {
  // The mark must go first, or a script that begins with it would not be seen to start with "//".
  if (script.starts_with(BYTE_ORDER_MARK)) script.remove_prefix(BYTE_ORDER_MARK.size());
  if (script.starts_with("//")) return {{"Start", std::string(script)}};

  Json::Object lists;
  try {
    lists = Json::JsonParser::FromJson(script);
  } catch (const InvalidJsonException& error) {
    // `lists` stays empty after a failure, so the caller gets no nodes rather than an exception.
    logError(fmt::format("Error parsing Mirl input: {}", error.what()));
  }

  std::vector<NodeInfo> nodes;
  // The key may be anything. Nodes of several lists are joined into one, and their numbers run on
  // from list to list.
  for (auto& [key, value] : lists) {
    auto* list = std::get_if<Json::Array>(&value);
    if (!list) throw MirlException(fmt::format("\"{}\" is not a list of nodes", key));
    for (Json::JsonValue& element : *list) {
      if (auto* object = std::get_if<Json::Object>(&element)) {
        nodes.push_back(ReadNode(*object, nodes.size() + 1));
      } else if (std::holds_alternative<std::monostate>(element)) {
        // A null element throws, but any other that is no object ends the reading: a list of a
        // node, 5 and a node is logged and gives just the first node.
        throw MirlException(fmt::format("Node {} is null", nodes.size() + 1));
      } else {
        logError(
            "Error parsing Mirl input: it's valid JSON, but it didn't match the data layout I was "
            "expecting.");
        return nodes;
      }
    }
  }
  return nodes;
}

Program Loader::Load(std::span<const NodeInfo> nodes, const Library& library,
                     std::string_view fileName, const Program* include, const Listings& show) {
  return LoadEach(nodes, library, fileName, include, show);
}

Program Loader::Load(std::vector<NodeInfo>&& nodes, const Library& library,
                     std::string_view fileName, const Program* include, const Listings& show) {
  // `nodes` has a name and so is passed as a plain reference to a vector that is not const, which
  // lets LoadEach free the texts.
  return LoadEach(nodes, library, fileName, include, show);
}

}  // namespace mirl
