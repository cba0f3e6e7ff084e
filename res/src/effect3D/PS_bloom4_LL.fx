// A bloom from a second picture: "u_texture2" added over the image, "time" (0 to 1) of it.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture2;
uniform float time;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec4 glow = texture2D(u_texture2, v_texCoord);
    gl_FragColor = vec4(min(c.rgb + glow.rgb * glow.a * clamp(time, 0.0, 1.0), vec3(1.0)), c.a);
}
